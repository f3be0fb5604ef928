#include "checks/CheckVoucher.h"

#include "checks/CheckAmount.h"
#include "checks/CheckLayout.h"
#include "checks/CheckMeasures.h"
#include "platform/DatePattern.h"
#include "platform/NumberText.h"
#include "print/PageGroup.h"
#include "print/PageLabel.h"
#include "print/PageMeasures.h"
#include "store/CompanyColumns.h"

#include <QStringList>

namespace {

constexpr int voucherFieldCount = 9;
constexpr int customTextField = 5;

// The printed texts of the nine fields; the custom text keeps its layout text.
QStringList voucherTexts(const Check &check, const CheckPrintData &data, const QString &customText)
{
    const double dollars = double(CheckAmount::cents(check.amount)) / 100.0;
    return {
        QStringLiteral("Date: ") + DatePattern::format(check.date, QStringLiteral("MM'/'dd'/'yyyy")),
        QString::number(check.checkNumber),
        QStringLiteral("Amount: ") + NumberText::shortest(dollars),
        check.note1,
        check.note2,
        customText,
        QStringLiteral("Pay to: ") + check.payee,
        data.companyText(T100::Company1),
        QStringLiteral("Memo: ") + check.memo,
    };
}

} // namespace

void drawVoucher(PageGroup &band, const Check &check, const CheckPrintData &data, const BandGeometry &geometry)
{
    const double inch = geometry.width / CheckMeasures::widthInches;
    const double fontScale = geometry.width / PageMeasures::letterWidth;
    const double height = geometry.height - geometry.verticalShift;
    band.setSize(geometry.width - 2 * geometry.horizontalShift, height);

    std::vector<PageLabel *> fields;
    QString customText;
    for (int j = 0; j < voucherFieldCount; ++j) {
        // Field j is named after row 29 + j and laid out by the row its name gives.
        const QString name = data.layoutTable.cell(T200::FirstVoucherRow + j, 1).text();
        const int row = data.book.value(name, -1);
        const auto item = LayoutItem::read(data.layoutTable, row);
        if (!item) {
            fields.push_back(nullptr);
            continue;
        }
        auto &label = band.make<PageLabel>(item->text + QLatin1Char(' '), layoutFont(data.layoutTable, row, fontScale));
        label.identifier = name;
        label.index = j;
        label.sizeToFit(); // measured with a blank after the text
        label.text = item->text;
        label.setOrigin(item->x * inch - geometry.horizontalShift,
                        height + geometry.verticalShift - item->y * inch - label.height());
        label.hidden = !item->visible;
        if (j == customTextField)
            customText = item->text;
        fields.push_back(&label);
    }
    const QStringList texts = voucherTexts(check, data, customText);
    for (int j = 0; j < voucherFieldCount; ++j) {
        if (PageLabel *label = fields[std::size_t(j)]) {
            label->text = texts[j];
            label->sizeToFit();
        }
    }
}
