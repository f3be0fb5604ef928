// CheckLayout: the check layout table T200 as check faces and vouchers read it: the item catalogue, fonts, rows.
#pragma once

#include "store/DataTable.h"

#include <QFont>
#include <QMap>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

// The catalogue of the 39 layout items: item name to T200 row number ("Amount" 0
// ... "Company Name2" 38). Built once, never changed.
const QMap<QString, int> &idBook();

// The edges of an item that its layout row places, in inches from the check's
// left edge (Left, Right) or top edge (Top, Bottom).
enum class LayoutEdge { Left, Top, Right, Bottom };

// Puts the `edge` of the item of layout row `row` at `inches`, or as near to it
// as keeps the item wholly on the check. A Left or Top moves the item as a
// whole: the opposite edge moves with it, so that the item keeps its stored size
// (Right less Left, Bottom less Top). Past its left and top edges the item then
// reaches the larger of that size and `drawnInches`, its size as drawn (a line's
// thickness, a caption longer than its row); an item larger than the check
// stands at its left or top edge and ends at the check's edge. A Right or Bottom
// stretches the item: its left (top) edge stays where it is (on the check, if it
// was stored off it), and the end goes where it was taken, never past the
// check's edge and never before that left (top) edge. A value that is not a
// finite number changes nothing. Typed positions, steps and drags go through
// this one rule.
void placeLayoutEdge(DataTable &layoutTable, int row, LayoutEdge edge, double inches, QSizeF drawnInches);

// Moves the item of layout row `row` by `inches` (rightwards and downwards) as a
// whole, kept on the check as placeLayoutEdge keeps it.
void moveLayoutItem(DataTable &layoutTable, int row, QPointF inches, QSizeF drawnInches);

// The font of layout row `row`: the family of cell 3 at the size of cell 4 (its
// text read as a decimal number) times `scale`, bold when cell 5's text is "1",
// italic when it is "2", regular otherwise. A row that is missing gives the
// fallback font at 12 points times the scale.
QFont layoutFont(const DataTable &layoutTable, int row, double scale);

// One T200 row: what a check face, voucher or designer places by it.
struct LayoutItem {
    QString name;     // cell 1, the catalogue name
    QString text;     // cell 2, the caption of a "Text" item
    QString kind;     // cell 6; "Text" in any case marks a fixed caption
    int lineSize = 0; // cell 7, points
    double x = 0;     // cells 8 to 11: inches from the check's top-left corner, y downwards
    double y = 0;
    double xEnd = 0;
    double yEnd = 0;
    bool visible = false; // cell 12 by parseBool

    bool isCaption() const { return kind.compare(QLatin1String("text"), Qt::CaseInsensitive) == 0; }

    // The row; none when it is missing or one of its positions is not a number,
    // so that the item is left out rather than drawn in a wrong place.
    static std::optional<LayoutItem> read(const DataTable &layoutTable, int row);
};
