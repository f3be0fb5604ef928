// W2Pages: the printed W-2 of one employee: values on pre-printed forms, one copy on blank paper with our art, four copies drawn on one page.
#pragma once

#include "forms/w2/W2Figures.h"
#include "print/PageScene.h"

#include <QPointF>
#include <QString>

#include <vector>

struct PrintInfo;
struct PrintSelectionW2;

namespace W2Pages {

inline constexpr char fourUpCopyType[] = "Copies in one page (4-up format)";
inline constexpr char blankArt[] = "forms/W2SHORT.png";

// A form position in millimetres from the sheet's top-left corner as a point of
// the 576 x 734 form page (origin bottom-left), in single precision.
QPointF pagePoint(float xMillimetres, float yMillimetres);

// A shift of the print typed in inches, in millimetres; 0 for a text that is no number.
float shiftMillimetres(const QString &inches);

// The 70 value positions of the W-2, with the user's shift on pre-printed forms
// (inches; "Left" and "Up" move the print left and up, a text that is no
// number counts as 0).
std::vector<QPointF> valuePositions(bool preprinted, const PrintSelectionW2 &shift);

// The caption of a copy type ("Copy D-Employer" gives "Copy D-For Employer.");
// empty for a title it does not know.
QString copyCaption(const QString &copyType);

// The sheet of one form: pre-printed values, the blank copy of the chosen
// type, or four copies, by the options. The values are the window's texts.
PageScene make(const W2Boxes &boxes, const PrintSelectionW2 &options, const PrintInfo &info);

// The sheets of the print run: one for each form of the statement (W2Figures::forms).
std::vector<PageScene> sheets(const W2Boxes &statement, const PrintSelectionW2 &options, const PrintInfo &info);

} // namespace W2Pages
