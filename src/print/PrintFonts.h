// PrintFonts: fonts of printed pages asked for by family name, the program's own fonts, the visible fallback.
#pragma once

#include "print/FontTraits.h"

#include <QFont>
#include <QString>

namespace PrintFonts {

// The family that draws in place of a family the machine lacks: a monospaced
// face, so that a page set in it plainly shows that its own font is missing.
inline constexpr auto fallbackFamily = "Liberation Mono";

// The MICR E-13B font the build makes (resources/fonts); it answers to both names.
inline constexpr auto micrFamily = "MICRCheck";
inline constexpr auto micrFamilyUpper = "MICRCHECK";

// Registers the program's own fonts, every .ttf file of the resources folder's
// "fonts", with the application. Runs once; the first lookup also runs it. A
// font file that cannot be registered prints one console line.
void registerApplicationFonts();

// True when the family draws in its own face: installed, registered by the
// program, or one of Arial, Times New Roman and Courier New, which fontconfig
// gives their metric twins (Liberation Sans, Serif and Mono). Case is ignored.
bool hasFamily(const QString &family);

// The family at the size in points with the traits, hinting off. A family that
// is not there prints "Font not found: <family>; printing in Liberation Mono"
// once per family and run, and gives that fallback. A size that is not a
// positive number gives 12 points.
QFont font(const QString &family, qreal pointSize, FontTraitSet traits = {});

} // namespace PrintFonts
