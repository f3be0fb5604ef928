// FontTraits: a font of the same family and size with other symbolic traits.
#pragma once

#include <QFlags>
#include <QFont>

enum class FontTrait {
    Bold = 0x1,
    Italic = 0x2,
};
Q_DECLARE_FLAGS(FontTraitSet, FontTrait)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontTraitSet)

// The traits replace the font's own: withTraits(boldItalic, {}) is upright and regular.
QFont withTraits(const QFont &font, FontTraitSet traits);

// withTraits(font, FontTrait::Bold).
QFont bold(const QFont &font);
