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
inline constexpr qreal titleSize = 18;

QFont cellFont();
QFont boldFont();
QFont titleFont();

// The height in page points of one printed sheet: the printable height at the
// scale that fits the page to the printable width.
qreal sheetHeight(const PrintInfo &info);

// The identifier of every row and total line a build adds.
inline const QString addedRow = QStringLiteral("Added row");
} // namespace ReportFrame

// The top of every report page: its title, the company and the period.
struct ReportHeading
{
    QString title;
    QString companyName;   // empty when the company file holds no company row
    QString period;        // the period caption, or the year
};

class ReportPage
{
public:
    // A cell of a row: its text wraps at the width, at x inside the row.
    struct Cell
    {
        QString text;
        qreal width = 0;
        qreal x = 0;
    };
    // A field of a total line: sized to its text, its left edge at x of the page.
    struct Total
    {
        QString text;
        qreal x = 0;
    };

    // Rows start `startDistance` below the top. With a sheet height (in page
    // points: the printable height at the paper's width), a row or a total line
    // that would cross a sheet's lower edge starts at the top of the next sheet,
    // so every sheet is cut between rows; 0 lays out one uncut page for the screen.
    // The layout's progress hears of the rows of addRows.
    explicit ReportPage(qreal startDistance, const SheetLayout &layout = {});

    // A label of the page's own layout, its top `distance` below the page top,
    // sized to its text (or wrapped at `width` when given), in the cell font
    // unless told. Outlet labels carry their outlet name as identifier.
    PageLabel &addLabel(const QString &identifier, const QString &text, qreal x, qreal distance,
                        const QFont &font = ReportFrame::cellFont(), qreal width = 0);

    // The title, then `CompanyName` and `daterange` (the outlets of the heading)
    // under it, at the left of the page.
    void addHeading(const ReportHeading &heading);

    // Bold column headings with their left edges at the cells' x inside the row
    // box, their tops `distance` below the page top.
    void addColumnHeadings(const std::vector<Cell> &headings, qreal distance);

    // Lines of a bold caption and its value, one under the other from
    // `distance`, the values at `valueX` under their outlet names; returns the
    // distance under the last line.
    struct Field
    {
        const char *caption;
        const char *outlet;
        QString text;
    };
    qreal addFields(const std::vector<Field> &fields, qreal distance, qreal valueX = 130);

    // The company's EIN, state ID and local ID as fields (outlets "EIN", "StateID", "LocalID").
    static std::vector<Field> companyFields(const ReportCompany &company);

    // An empty page, for a report without figures to show.
    static PageScene emptyPage();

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

    // One total line of bold fields, its top 5 points below the last row; the
    // page grows when the line would pass its bottom.
    void addTotals(const std::vector<Total> &fields);

    // Distance from the top to the bottom of the last row or total line.
    qreal distance() const { return m_distance; }

    // The page as laid out so far, at its height so far.
    PageScene &scene();
    PageScene take();

private:
    // The distance at which an item of that height starts: the running
    // distance, or the top of the next sheet when the item would cross a cut.
    qreal startOf(qreal height) const;
    // Makes the page at least that tall.
    void makeRoomFor(qreal bottomDistance);
    // Tells the progress, at every so many rows, how many are done; false once it said stop.
    bool goesOn(qsizetype done, qsizetype total);

    // The page grows in m_height while rows are added, and the scene takes that
    // height only when it is looked at: growing it at every row would move every
    // row before it, a cost that grows with the square of the rows.
    PageScene m_scene;
    qreal m_height;
    qreal m_distance;
    qreal m_sheetHeight;
    LayoutProgress m_progress;
    bool m_stopped = false;
};
