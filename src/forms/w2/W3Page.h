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

// One value of the W-3 as the print and the window's preview both show it.
struct Value {
    enum class Kind {
        Text,      // printed at its position
        Amount,    // "%.2f", printed only above 0; the preview shows every amount
        Mark,      // in the mark font, at its position
        CheckMark, // in the mark font, in the middle of the check box whose first corner is the position
    };
    const char *outlet; // the preview label
    int position;       // into printPositions
    QString text;
    Kind kind = Kind::Text;
};

// Every value of the form, in print order. Box 15: with `severalStates` an "x"
// and no state ID, as the IRS asks when the W-2s hold more than one state;
// else the one state of the W-2s (the company's when they hold none or
// several), with the company's state ID only when it is the company's state;
// empty, with no state ID, when there is no state to name.
std::vector<Value> values(const FormDataStruct &form, bool severalStates);

// Where a value prints: its position, or for a check mark the middle of its box.
QPointF anchor(const Value &value, const std::vector<QPointF> &positions);

// The sheet of the W-3: the form's values at their positions.
PageScene make(const FormDataStruct &form, const W3PrintSelection &offsets, bool severalStates, const PrintInfo &info);

} // namespace W3Page
