// CheckMeasures: the size of a check, on paper and in the preview on screen.
#pragma once

#include "print/PageMeasures.h"

namespace CheckMeasures {

// A check is as wide as letter paper.
inline constexpr double widthInches = PageMeasures::letterWidthInches;
inline constexpr double heightInches = 3.5;

// The preview draws an inch as the screen's pixels an inch: 816 x 336.
inline constexpr double previewWidth = widthInches * PageMeasures::screenPixelsPerInch;
inline constexpr double previewHeight = heightInches * PageMeasures::screenPixelsPerInch;

} // namespace CheckMeasures
