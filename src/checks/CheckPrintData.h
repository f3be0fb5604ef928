// CheckPrintData: what every check face, voucher and page of a print run reads, and the band geometry they share.
#pragma once

#include "checks/CheckLayout.h"
#include "store/DataTable.h"

#include <QMap>
#include <QString>

struct CheckPrintData {
    const DataTable &layoutTable;              // T200, "SELECT * FROM T200 order by ID"
    const DataTable &companyTable;             // T100, "Select * from T100"; row 0 is read
    QString companyFolder;                     // holds the images "logo" and "signature" (setting DatabaseDir)
    const QMap<QString, int> &book = idBook(); // layout item name to T200 row

    // Why checks cannot be printed from these tables, in words for the user; empty
    // when they can: the bank and check setup row must be there with its 30
    // cells, and the layout must hold its 39 rows.
    QString problem() const;

    // The text of cell `position` of the company row; empty when there is none.
    QString companyText(int position) const { return companyTable.cell(0, position).text(); }
};

// A band's size before its shifts, and the shifts, in points. A band that is
// drawn becomes (width - 2 x horizontalShift) wide and (height - verticalShift)
// high; its items keep their distance from its bottom edge.
struct BandGeometry {
    double height = 0;
    double width = 0;
    double horizontalShift = 0;
    double verticalShift = 0;
};
