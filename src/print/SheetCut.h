// SheetCut: a page taller than a sheet, cut once into sheet scenes that each hold only the items that fall on them.
#pragma once

#include "print/PageScene.h"

#include <vector>

// A sheet is the page's width and `sheetHeight` of the page's own points; the
// first starts at the page's top. A report that wants headings or a page number
// on every sheet cuts its page itself and adds them to each sheet scene.
namespace SheetCut {

// How many sheets the page takes: at least one, and a page taller than whole
// sheets by rounding noise alone takes none more.
int sheetCount(qreal pageHeight, qreal sheetHeight);

// The page's top-level items in sheet scenes, in drawing order, each at its
// place on its sheet: an item whose drawn bounds reach across a cut goes on
// every sheet they reach (a copy on all but the last), each cutting it at its
// own edges. A page of one sheet comes back as it was.
std::vector<PageScene> cut(PageScene page, qreal sheetHeight);

} // namespace SheetCut
