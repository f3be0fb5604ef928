#include "print/FontTraits.h"

QFont withTraits(const QFont &font, FontTraitSet traits)
{
    QFont result = font; // same family and size
    result.setBold(traits.testFlag(FontTrait::Bold));
    result.setItalic(traits.testFlag(FontTrait::Italic));
    return result;
}

QFont bold(const QFont &font)
{
    return withTraits(font, FontTrait::Bold);
}
