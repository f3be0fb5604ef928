#include "forms/FormPrint.h"

#include "forms/FormCents.h"
#include "print/PageImage.h"
#include "print/PageLabel.h"
#include "print/PageMeasures.h"
#include "print/PrintFonts.h"
#include "print/PrintInfo.h"

#include <QRegularExpression>

namespace FormPrint {

PageScene formSheet(const PrintInfo &info, const QString &identifier)
{
    const QRectF area = info.imageablePageBounds;
    PageScene sheet(area.size());
    auto &page = sheet.make<PageGroup>();
    page.identifier = identifier;
    // The scene's top-left corner prints at the printable area's: place the page by the sheet instead.
    using PageMeasures::formInset, PageMeasures::formPageHeight, PageMeasures::formPageWidth;
    const qreal left = formInset - area.x();
    const qreal top = sheet.height() - (formInset - area.y());
    page.frame = QRectF(left, top - formPageHeight, formPageWidth, formPageHeight);
    return sheet;
}

PageGroup &formPage(PageScene &sheet)
{
    return static_cast<PageGroup &>(*sheet.root().children().front());
}

PageImage &addArt(PageGroup &page, const QString &path, const QRectF &crop, const QRectF &frame)
{
    auto &art = page.make<PageImage>();
    art.identifier = QStringLiteral("Art");
    art.load(path);
    art.crop = crop;
    art.scaling = PageImage::Scaling::ShrinkToFit;
    art.frame = frame;
    return art;
}

DollarsCents splitDollarsCents(const QString &amount)
{
    const FormCents::Cents cents = FormCents::fromText(amount);
    if (cents == 0)
        return {};
    const QString text = FormCents::text(cents);
    return {text.left(text.size() - 3), text.right(2)};
}

QFont labelFont()
{
    return PrintFonts::font(QStringLiteral("Arial"), 11);
}

PageLabel &makeLabel(PageGroup &page, const QString &text, const QFont &font, qreal x, qreal y)
{
    auto &label = page.make<PageLabel>(text, font);
    label.sizeToFit();
    label.setOrigin(x, y);
    return label;
}

PageLabel &makeCentredLabel(PageGroup &page, const QString &text, const QFont &font, const QPointF &centre,
                            const QSizeF &size)
{
    auto &label = page.make<PageLabel>(text, font);
    const QSizeF frame = size.isValid() ? size : label.fittedSize();
    label.frame = QRectF(centre - QPointF(frame.width() / 2, frame.height() / 2), frame);
    // The line box centred in the check box puts the capital's ink in its middle.
    label.alignment = Qt::AlignCenter;
    return label;
}

namespace {

PageLabel &boxLabel(PageGroup &page, const QString &text, const QFont &font, const QRectF &frame,
                    Qt::Alignment alignment)
{
    auto &label = page.make<PageLabel>(text, font);
    label.frame = frame;
    label.alignment = alignment | Qt::AlignTop;
    return label;
}

} // namespace

AmountLabels makeAmount(PageGroup &page, const DollarsCents &amount, qreal dollarsX, qreal centsX, qreal y)
{
    const QRectF dollars(dollarsX, y, centsX - dollarsGap - dollarsX, amountHeight);
    const QRectF cents(centsX, y, centsWidth, amountHeight);
    return {makeRightAlignedLabel(page, amount.dollars, labelFont(), dollars),
            boxLabel(page, amount.cents, labelFont(), cents, Qt::AlignHCenter)};
}

PageLabel &makeMark(PageGroup &page, qreal x, qreal y)
{
    const QRectF box(x - 2, y - 1, 11, 11);
    return makeCentredLabel(page, QStringLiteral("X"), labelFont(), box.center(), box.size());
}

PageLabel &makeRightAlignedLabel(PageGroup &page, const QString &text, const QFont &font, const QRectF &frame)
{
    return boxLabel(page, text, font, frame, Qt::AlignRight);
}

PageLabel &makeLeftAlignedLabel(PageGroup &page, const QString &text, const QFont &font, const QRectF &frame)
{
    return boxLabel(page, text, font, frame, Qt::AlignLeft);
}

QString einDigits(const QString &ein)
{
    static const QRegularExpression nonDigit(QStringLiteral("\\D"));
    QString digits = ein;
    digits.remove(nonDigit);
    return digits.size() == 9 ? digits : QString();
}

} // namespace FormPrint
