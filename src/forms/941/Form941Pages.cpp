#include "forms/941/Form941Pages.h"

#include "forms/941/Form941PageFills.h"
#include "forms/FormCents.h"
#include "forms/FormPrint.h"
#include "platform/Bundle.h"

namespace {

using Fill = void (*)(PageGroup &, const Form941Return &, const QString &);

struct PageArt {
    const char *name; // in the resources' "forms" folder
    QRectF crop;      // the part of the image the page shows, pixels
    Fill fill;
};

// Each page's art is cut out of its image and shrunk into the frame, centred.
const QRectF artFrame(27.35, 6.49, 544.25, 725.67);
const QRectF pageCrop(150, 150, 2250, 3039);
const QRectF scheduleCrop(75, 75, 1125, 1519);

std::vector<PageArt> pagesOf(Form941Document document)
{
    switch (document) {
    case Form941Document::Return:
        return {{"941.png", pageCrop, Form941PageFills::fillPage1},
                {"9412.png", pageCrop, Form941PageFills::fillPage2},
                {"94122.png", pageCrop, Form941PageFills::fillPage3}};
    case Form941Document::ScheduleB:
        return {{"941B.png", scheduleCrop, Form941PageFills::fillScheduleB}};
    case Form941Document::PaymentVoucher:
        return {{"941V.png", pageCrop, Form941PageFills::fillVoucher}};
    }
    return {};
}

} // namespace

QString Form941Pages::title(Form941Document document)
{
    switch (document) {
    case Form941Document::Return:
        return QStringLiteral("Form 941");
    case Form941Document::ScheduleB:
        return QStringLiteral("Form 941 Schedule B");
    case Form941Document::PaymentVoucher:
        return QStringLiteral("Form 941-V");
    }
    return {};
}

std::optional<Form941Notice> Form941Pages::refusal(const Form941Return &form, Form941Document document)
{
    if (FormPrint::einDigits(form.company.ein).isEmpty()) {
        return Form941Notice{QStringLiteral("EIN incomplete"),
                             QStringLiteral("The company's EIN \"%1\" does not have nine digits, so nothing was "
                                            "printed. Enter the EIN in the company setup, then print again.")
                                 .arg(form.company.ein)};
    }
    const bool overpaid = FormCents::fromText(form.line15) > 0;
    if (document == Form941Document::Return && overpaid && !form.applyToNextReturn && !form.sendRefund) {
        return Form941Notice{QStringLiteral("Overpayment"),
                             QStringLiteral("Line 15 shows an overpayment: tick whether to apply it to the next "
                                            "return or to send a refund, then print again.")};
    }
    return std::nullopt;
}

std::vector<PageScene> Form941Pages::make(const Form941Return &form, Form941Document document, const PrintInfo &info)
{
    const QString ein = FormPrint::einDigits(form.company.ein);
    std::vector<PageScene> sheets;
    int number = 0;
    for (const PageArt &art : pagesOf(document)) {
        PageScene sheet = FormPrint::formSheet(info, QStringLiteral("Form 941 page %1").arg(++number));
        PageGroup &page = FormPrint::formPage(sheet);
        FormPrint::addArt(page, Bundle::resourcePath(QStringLiteral("forms/") + QLatin1String(art.name)), art.crop,
                          artFrame);
        art.fill(page, form, ein);
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}
