#include "checks/CheckLayout.h"

#include "checks/CheckMeasures.h"
#include "print/PrintFonts.h"
#include "store/Helpers.h"
#include "store/NumberReading.h"

#include <algorithm>
#include <array>
#include <cmath>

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

// Where a position cell puts an edge; 0 when it holds no number.
double inchesAt(const DataTable &table, int row, int column)
{
    return number(table, row, column).value_or(0);
}

// An edge the designer places stands on a millionth of an inch, so that an edge
// that follows another by the item's size reads as typed (0.1 + 0.2 as 0.3).
double onGrid(double inches)
{
    constexpr double stepsPerInch = 1e6;
    return std::round(inches * stepsPerInch) / stepsPerInch;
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

void placeLayoutEdge(DataTable &layoutTable, int row, LayoutEdge edge, double inches, QSizeF drawnInches)
{
    if (!std::isfinite(inches))
        return;
    const bool across = edge == LayoutEdge::Left || edge == LayoutEdge::Right;
    const int nearCell = across ? X : Y;
    const int farCell = across ? XEnd : YEnd;
    const double length = across ? CheckMeasures::widthInches : CheckMeasures::heightInches;
    if (edge == LayoutEdge::Right || edge == LayoutEdge::Bottom) {
        const double near = std::clamp(inchesAt(layoutTable, row, nearCell), 0.0, length);
        layoutTable.setCell(row, nearCell, near);
        layoutTable.setCell(row, farCell, std::clamp(onGrid(inches), near, length));
        return;
    }
    const double drawn = across ? drawnInches.width() : drawnInches.height();
    const double size = inchesAt(layoutTable, row, farCell) - inchesAt(layoutTable, row, nearCell);
    const double nearmost = std::max(length - std::max(size, drawn), 0.0);
    const double near = onGrid(std::clamp(inches, 0.0, nearmost));
    layoutTable.setCell(row, nearCell, near);
    layoutTable.setCell(row, farCell, onGrid(std::min(near + size, length)));
}

void moveLayoutItem(DataTable &layoutTable, int row, QPointF inches, QSizeF drawnInches)
{
    placeLayoutEdge(layoutTable, row, LayoutEdge::Left, inchesAt(layoutTable, row, X) + inches.x(), drawnInches);
    placeLayoutEdge(layoutTable, row, LayoutEdge::Top, inchesAt(layoutTable, row, Y) + inches.y(), drawnInches);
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
