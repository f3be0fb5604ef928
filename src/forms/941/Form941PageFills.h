// Form941PageFills: what each printed page of Form 941 places over its art, and the placing they share.
#pragma once

#include "forms/941/Form941Return.h"

#include <QString>

class PageGroup;

namespace Form941PageFills {

// Every page takes its values in "Arial" 11 in the form page's coordinates
// (576 x 734 points, origin at the bottom-left). `ein` holds nine digits.
void fillPage1(PageGroup &page, const Form941Return &form, const QString &ein);
void fillPage2(PageGroup &page, const Form941Return &form, const QString &ein);
void fillPage3(PageGroup &page, const Form941Return &form, const QString &ein);
void fillScheduleB(PageGroup &page, const Form941Return &form, const QString &ein);
void fillVoucher(PageGroup &page, const Form941Return &form, const QString &ein);

// How an amount of zero prints: left blank, as the instructions ask of every
// line but 1, 2 and 12, or as "0" and "00".
enum class Zero { Blank, Shown };

// An amount in the art's amount box whose cents start at centsX
// (FormPrint::makeAmount); the labels are identified as `line` + " dollars"
// and " cents".
void amount(PageGroup &page, const QString &line, const QString &text, qreal dollarsX, qreal centsX, qreal y,
            Zero zero = Zero::Blank);

// An "X" in the art's check box of the point (x, y) when `on` (FormPrint::makeMark).
void mark(PageGroup &page, const QString &what, bool on, qreal x, qreal y);

// A text sized to fit, its bottom-left corner at (x, y).
void text(PageGroup &page, const QString &what, const QString &value, qreal x, qreal y);

// The name and the EIN heading pages 2 and 3.
void continuationHeading(PageGroup &page, const Form941Return &form, const QString &ein);

} // namespace Form941PageFills
