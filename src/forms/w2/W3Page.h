// W3Page: the printed Form W-3: its values only, for pre-printed W-3 paper, moved by the user's offsets.
#pragma once

#include "forms/w2/W3Totals.h"
#include "print/PageScene.h"

#include <QPointF>
#include <QString>

#include <utility>
#include <vector>

struct PrintInfo;
struct W3PrintSelection;

namespace W3Page {

// A telephone or fax number as its area code and the rest: any text holding
// ten digits gives "ddd" and "ddd-dddd"; other texts are split as written
// (three characters, the fourth skipped, up to eight more).
std::pair<QString, QString> splitPhoneNumber(const QString &number);

// The 90 print positions on the form page, moved by the offsets (inches;
// "Left" and "Up" move the print left and up, a text that is no number counts as 0).
std::vector<QPointF> printPositions(const W3PrintSelection &offsets);

// The sheet of the W-3: the form's values at their positions; with
// `severalStates` box 15 carries an "x" in place of the state and its ID.
PageScene make(const FormDataStruct &form, const W3PrintSelection &offsets, bool severalStates, const PrintInfo &info);

} // namespace W3Page
