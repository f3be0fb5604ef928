// FormPrint: what the printed tax forms share: the form page on its sheet, amounts split into dollars and cents, form labels.
#pragma once

#include "print/PageScene.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

class PageImage;
class PageLabel;
struct PrintInfo;

namespace FormPrint {

// A sheet of the printable area holding one form page group, identified as
// given; the group is the scene's first item (formPage). The page is the form
// page of PageMeasures, placed by the sheet's edges.
PageScene formSheet(const PrintInfo &info, const QString &identifier);
PageGroup &formPage(PageScene &sheet);

// The page art: the image cut at `crop` (pixels) and shrunk into `frame`,
// centred. A missing file draws nothing and says so on the console.
PageImage &addArt(PageGroup &page, const QString &path, const QRectF &crop, const QRectF &frame);

// The dollars and cents of an amount as the form's boxes take them, from its
// "%.2f" text: "1234.5" gives "1234" and "50", "-12.3" gives "-12" and "30".
// An empty text, no number, or anything that rounds to 0.00 gives two empty parts.
struct DollarsCents {
    QString dollars;
    QString cents;
};
DollarsCents splitDollarsCents(const QString &amount);

// The forms' label font: "Arial" 11.
QFont labelFont();

// An amount in the two boxes of the form art's amount box whose cents divider
// stands just left of `centsX` (2 points at most): the dollars right-aligned in
// a label from `dollarsX` that ends `dollarsGap` before the cents, the two
// digits of cents centred in a label `centsWidth` wide; both labels are
// `amountHeight` high from `y`, in labelFont.
inline constexpr qreal dollarsGap = 5;
inline constexpr qreal centsWidth = 23.76;
inline constexpr qreal amountHeight = 12.24;
struct AmountLabels {
    PageLabel &dollars;
    PageLabel &cents;
};
AmountLabels makeAmount(PageGroup &page, const DollarsCents &amount, qreal dollarsX, qreal centsX, qreal y);

// An "X" centred in the form art's check box of the point (x, y), which runs
// from x - 2 to x + 9 and from y - 1 to y + 10, so the mark stands clear of
// its border.
PageLabel &makeMark(PageGroup &page, qreal x, qreal y);

// A one-line label sized to its text, its bottom-left corner at (x, y).
PageLabel &makeLabel(PageGroup &page, const QString &text, const QFont &font, qreal x, qreal y);
// A one-line label centred on the point, its text centred in a frame of `size`
// (the text's own size when none is given): a mark in its check box.
PageLabel &makeCentredLabel(PageGroup &page, const QString &text, const QFont &font, const QPointF &centre,
                            const QSizeF &size = QSizeF());
// A label of the frame (x, y, width, height), its text right- or left-aligned.
PageLabel &makeRightAlignedLabel(PageGroup &page, const QString &text, const QFont &font, const QRectF &frame);
PageLabel &makeLeftAlignedLabel(PageGroup &page, const QString &text, const QFont &font, const QRectF &frame);

// The nine digits of an EIN written with or without its hyphen; empty when the
// text does not hold exactly nine digits (such an EIN is never printed).
QString einDigits(const QString &ein);

} // namespace FormPrint
