// ReportPage: the page every report lays out: its size and fonts, its headings, the rows that grow it, and its cut into printed sheets.
#pragma once

#include "print/PageScene.h"
#include "print/PrintInfo.h"
#include "print/SheetLayout.h"
#include "reports/ReportSetup.h"

#include <QFont>
#include <QSizeF>
#include <QString>

#include <iterator>
#include <memory>
#include <utility>
#include <vector>

class PageLabel;

// Every report page is 800 points wide and starts 1035 points high (one Letter
// or A4 sheet once scaled to the paper's width). Rows span the row box at x 8,
// 784 points wide. Cells are Arial 13; totals and column headings Arial 13
// bold; the title Arial 18 bold. Positions are distances from the page's top
// edge, which every item keeps while the page grows.
namespace ReportFrame {
inline constexpr qreal pageWidth = 800;
inline constexpr qreal pageHeight = 1035;
inline constexpr QSizeF pageSize{pageWidth, pageHeight};
inline constexpr qreal rowX = 8;
inline constexpr qreal rowWidth = 784;
inline constexpr qreal cellSize = 13;
// The space a text cut to its room keeps from the item beside it.
inline constexpr qreal textGap = 6;
inline constexpr qreal titleSize = 18;

QFont cellFont();
QFont boldFont();
QFont titleFont();

// The height in page points of one printed sheet: the printable height at the
// scale that fits the page to the printable width.
qreal sheetHeight(const PrintInfo &info);

// The identifier of every row and total line a build adds.
inline const QString addedRow = QStringLiteral("Added row");
// The identifier of the "Page N of M" line at the foot of each printed sheet.
inline const QString pageNumber = QStringLiteral("pageNumber");
} // namespace ReportFrame

// The top of every report page: its title, the company and the period.
struct ReportHeading {
    QString title;
    QString companyName; // empty when the company file holds no company row
    QString period;      // the period caption, or the year
};

class ReportPage
{
public:
    // What a cell holds: a text wraps at the cell's width; an amount stands on
    // one line at the cell's right edge, so that the decimal points of a column
    // line up.
    enum class CellKind { Text, Amount };

    // A cell of a row, at x inside the row box.
    struct Cell {
        Cell(QString cellText = {}, qreal cellWidth = 0, qreal cellX = 0, CellKind cellKind = CellKind::Text)
            : text(std::move(cellText))
            , width(cellWidth)
            , x(cellX)
            , kind(cellKind)
        { }

        QString text;
        qreal width;
        qreal x;
        CellKind kind;
    };
    // A column of a report's list: its heading over its cells, both of its kind.
    struct Column {
        Column(QString columnHeading, qreal columnWidth, qreal columnX, CellKind columnKind = CellKind::Text,
               QString headingIdentifier = {})
            : heading(std::move(columnHeading))
            , width(columnWidth)
            , x(columnX)
            , kind(columnKind)
            , identifier(std::move(headingIdentifier))
        { }

        QString heading;
        qreal width;
        qreal x;            // inside the row box
        CellKind kind;      // an amount column's heading stands at its right edge too
        QString identifier; // of the heading's label, when it is an outlet

        Cell cell(const QString &text) const { return {text, width, x, kind}; }
    };
    // A row's cells: each text in its column, in order (as many texts as columns).
    static std::vector<Cell> cells(const std::vector<Column> &columns, const std::vector<QString> &texts);

    // Rows start `startDistance` below the top. With a sheet height (in page
    // points: the printable height at the paper's width), the page is laid out
    // for printed sheets: a row or a total line that would reach into a sheet's
    // foot (where "Page N of M" stands) starts on the next sheet, under the
    // column headings repeated at its top, so every sheet is cut between rows; 0
    // lays out one uncut page for the screen. The layout's progress hears of the
    // rows of addRows.
    explicit ReportPage(qreal startDistance, const SheetLayout &layout = {});

    // A label of the page's own layout, its top `distance` below the page top,
    // in the cell font unless told. Wrapped at `width` when given; else one line
    // cut to its room: `room` points, or up to the row box's right edge. Outlet
    // labels carry their outlet name as identifier.
    PageLabel &addLabel(const QString &identifier, const QString &text, qreal x, qreal distance,
                        const QFont &font = ReportFrame::cellFont(), qreal width = 0, qreal room = 0);

    // An amount of the page's own layout: one line at the right edge of a room
    // `width` wide from x, its top `distance` below the page top.
    PageLabel &addAmount(const QString &identifier, const QString &text, qreal x, qreal distance, qreal width);

    // The title, then `CompanyName` and `daterange` (the outlets of the heading)
    // under it, at the left of the page.
    void addHeading(const ReportHeading &heading);

    // Bold column headings at the columns' x inside the row box, from
    // `distance` below the page top, their last lines on one line, over the
    // rule `lineBox` (`ruleHeight` high) whose bottom is where the rows start.
    // Laid out for sheets, every sheet after the first repeats them at its top.
    void addColumnHeadings(const std::vector<Column> &columns, qreal distance, qreal ruleHeight = 2);

    // Lines of a bold caption and its value, one under the other from
    // `distance`, the values at `valueX` under their outlet names, each in a
    // room `valueRoom` wide (0: up to the row box's right edge); returns the
    // distance under the last line.
    struct Field {
        const char *caption;
        const char *outlet;
        QString text;
    };
    qreal addFields(const std::vector<Field> &fields, qreal distance, qreal valueX = 130, qreal valueRoom = 0);

    // The company's EIN, state ID and local ID as fields (outlets "EIN", "StateID", "LocalID").
    static std::vector<Field> companyFields(const ReportCompany &company);

    // The one empty sheet of a report without figures to show.
    static std::vector<PageScene> emptySheets();

    // A black rule `height` points high, its top `distance` below the page top.
    void addRule(const QString &identifier, qreal x, qreal distance, qreal width, qreal height);

    // One row: its cells, a 1-point rule at its bottom, 5 points above the
    // tallest cell; the page grows by the row's height once fewer than 40
    // points remain below it.
    void addRow(const std::vector<Cell> &cells, const QFont &font = ReportFrame::cellFont());

    // A row for each item, its cells made by `cellsOf`; the layout's progress
    // hears how many are done every so many rows, and when it says stop the
    // rest are left out.
    template <typename Items, typename CellsOf> void addRows(const Items &items, const CellsOf &cellsOf)
    {
        const auto total = qsizetype(std::size(items));
        qsizetype done = 0;
        for (const auto &item : items) {
            if (!goesOn(done++, total))
                return;
            addRow(cellsOf(item));
        }
    }

    // One total line of bold fields, its top 5 points below the last row, at
    // their x inside the row box: a field without a width is as wide as its
    // text (up to the row box's right edge), one with a width a cell of one
    // line, an amount at its right edge (so it stands under its column's
    // amounts). The page grows when the line would pass its bottom.
    void addTotals(const std::vector<Cell> &fields);

    // Distance from the top to the bottom of the last row or total line.
    qreal distance() const { return m_distance; }

    // The page as laid out so far, at its height so far.
    PageScene &scene();
    PageScene take();

    // The page's sheets, which use the page up. Laid out for sheets: the page
    // cut at each sheet height (SheetCut), each sheet after the first with the
    // column headings at its top, and every sheet with "Page N of M" centred at
    // its foot. Laid out for the screen: the one page, as take() gives it.
    std::vector<PageScene> takeSheets();

private:
    // The distance at which an item of that height starts: the running
    // distance, or the first row's place on the next sheet when the item would
    // reach into its sheet's foot.
    qreal startOf(qreal height) const;
    // Makes the page at least that tall.
    void makeRoomFor(qreal bottomDistance);
    // Tells the progress, at every so many rows, how many are done; false once it said stop.
    bool goesOn(qsizetype done, qsizetype total);
    // The headings on a sheet after the first, and the page number at a sheet's foot.
    void addContinuedHeadings(PageScene &sheet) const;
    static void addPageNumber(PageScene &sheet, int number, int count);

    // The page grows in m_height while rows are added, and the scene takes that
    // height only when it is looked at: growing it at every row would move every
    // row before it, a cost that grows with the square of the rows.
    PageScene m_scene;
    qreal m_height;
    qreal m_distance;
    qreal m_sheetHeight;
    LayoutProgress m_progress;
    bool m_stopped = false;
    // Copies of the column headings and their rule, their frames from the top
    // of the headings (y 0, growing upwards), and where the rows start below the
    // top of a sheet after the first.
    std::vector<std::unique_ptr<PageItem>> m_headings;
    qreal m_continuedStart;
};
