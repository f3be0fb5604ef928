// PageMeasures: the measures printed pages share, in points (72 an inch) unless named otherwise.
#pragma once

#include <QtGlobal>

namespace PageMeasures {

inline constexpr qreal pointsPerInch = 72;
// The W-2 and W-3 place their values in millimetres.
inline constexpr qreal millimetresPerInch = 25.4;
inline constexpr qreal pointsPerMillimetre = pointsPerInch / millimetresPerInch;
// A screen at its normal size shows this many pixels an inch (the check designer draws at it).
inline constexpr qreal screenPixelsPerInch = 96;

// US Letter paper, 8.5 x 11 inches: 612 x 792 points.
inline constexpr qreal letterWidthInches = 8.5;
inline constexpr qreal letterHeightInches = 11;
inline constexpr qreal letterWidth = letterWidthInches * pointsPerInch;
inline constexpr qreal letterHeight = letterHeightInches * pointsPerInch;

// A tax form page is 576 x 734 points, placed this far in from the sheet's left
// and top edges whatever the printer's printable area.
inline constexpr qreal formPageWidth = 576;
inline constexpr qreal formPageHeight = 734;
inline constexpr qreal formInset = 18;

} // namespace PageMeasures
