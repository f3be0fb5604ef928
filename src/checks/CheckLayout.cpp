#include "checks/CheckLayout.h"

#include "checks/CheckMeasures.h"
#include "print/PrintFonts.h"
#include "store/Helpers.h"
#include "store/NumberReading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr std::array<const char *, 39> itemNames = {
    "Amount",
    "Amount Line",
    "Bank Information",
    "Bank Transit Code",
    "Check Number",
    "Check Number Text",
    "Company Name",
    "Date",
    "Date Text",
    "Dollar",
    "Logo",
    "Memo",
    "Memo Line",
    "Memo Text",
    "Order Of",
    "Pay To Line",
    "Pay To The Text",
    "Payee Address",
    "Payee Name",
    "Signature",
    "Signature Line",
    "Text Amount",
    "Custom Text 0",
    "Custom Text 1",
    "Custom Text 2",
    "Custom Line 0",
    "Custom Line 1",
    "Custom Line 2",
    "Text Dollars",
    "Stub Check Date",
    "Stub Check No",
    "Stub Check Amount",
    "Stub Check Note1",
    "Stub Check Note2",
    "Custom Stub Text",
    "Pay To",
    "Stub Company Name",
    "Stub Memo",
    "Company Name2",
};

constexpr qreal defaultFontSize = 12.0;

// The cells of a T200 row by position.
enum LayoutCell : int {
    Name = 1,
    Text = 2,
    Family = 3,
    Size = 4,
    Style = 5,
    Kind = 6,
    LineSize = 7,
    X = 8,
    Y = 9,
    XEnd = 10,
    YEnd = 11,
    Visible = 12,
};

// The number a cell holds, or the number its whole text spells; none otherwise.
std::optional<double> number(const DataTable &table, int row, int column)
{
    bool ok = false;
    const double value = table.cell(row, column).text().toDouble(&ok); // the C locale's form, as cells are written
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

const QMap<QString, int> &idBook()
{
    static const QMap<QString, int> book = [] {
        QMap<QString, int> names;
        for (std::size_t row = 0; row < itemNames.size(); ++row)
            names.insert(QLatin1String(itemNames[row]), int(row));
        return names;
    }();
    return book;
}

double keptOnCheck(LayoutEdge edge, double inches, QSizeF itemInches)
{
    const auto kept = [inches](double largest) { return std::clamp(inches, 0.0, std::max(largest, 0.0)); };
    switch (edge) {
    case LayoutEdge::Left:
        return kept(CheckMeasures::widthInches - itemInches.width());
    case LayoutEdge::Top:
        return kept(CheckMeasures::heightInches - itemInches.height());
    case LayoutEdge::Right:
        return kept(CheckMeasures::widthInches);
    case LayoutEdge::Bottom:
        return kept(CheckMeasures::heightInches);
    }
    return inches;
}

void moveLayoutItem(DataTable &layoutTable, int row, QPointF inches, QSizeF itemInches)
{
    const auto at = [&layoutTable, row](int column) { return layoutTable.cell(row, column).text().toDouble(); };
    const double across = keptOnCheck(LayoutEdge::Left, at(X) + inches.x(), itemInches) - at(X);
    const double down = keptOnCheck(LayoutEdge::Top, at(Y) + inches.y(), itemInches) - at(Y);
    for (const auto &[column, by] : {std::pair{X, across}, {XEnd, across}, {Y, down}, {YEnd, down}})
        layoutTable.setCell(row, column, at(column) + by);
}

QFont layoutFont(const DataTable &layoutTable, int row, double scale)
{
    const qreal size = NumberReading::strict(layoutTable.cell(row, Size).text());
    const QString style = layoutTable.cell(row, Style).text();
    FontTraitSet traits;
    if (style == QLatin1String("1"))
        traits = FontTrait::Bold;
    else if (style == QLatin1String("2"))
        traits = FontTrait::Italic;
    return PrintFonts::font(layoutTable.cell(row, Family).text(), (size > 0 ? size : defaultFontSize) * scale, traits);
}

std::optional<LayoutItem> LayoutItem::read(const DataTable &layoutTable, int row)
{
    if (row < 0 || row >= layoutTable.rowCount())
        return std::nullopt;
    const auto x = number(layoutTable, row, X);
    const auto y = number(layoutTable, row, Y);
    const auto xEnd = number(layoutTable, row, XEnd);
    const auto yEnd = number(layoutTable, row, YEnd);
    if (!x || !y || !xEnd || !yEnd)
        return std::nullopt;
    LayoutItem item;
    item.name = layoutTable.cell(row, Name).text();
    item.text = layoutTable.cell(row, Text).text();
    item.kind = layoutTable.cell(row, Kind).text();
    item.lineSize = int(std::lround(number(layoutTable, row, LineSize).value_or(0)));
    item.x = *x;
    item.y = *y;
    item.xEnd = *xEnd;
    item.yEnd = *yEnd;
    item.visible = parseBool(layoutTable.cell(row, Visible).text());
    return item;
}
