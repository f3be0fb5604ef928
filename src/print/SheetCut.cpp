#include "print/SheetCut.h"

#include <algorithm>
#include <cmath>

namespace {

// A page this much (in sheets) taller than whole sheets still takes no more.
constexpr qreal sheetTolerance = 1e-6;
// An item that reaches this little (in points) over a cut stays on its own sheet:
// a report row starts right at the cut, give or take rounding.
constexpr qreal cutTolerance = 0.01;

} // namespace

namespace SheetCut {

int sheetCount(qreal pageHeight, qreal sheetHeight)
{
    if (sheetHeight <= 0)
        return 1;
    return std::max(1, int(std::ceil(pageHeight / sheetHeight - sheetTolerance)));
}

std::vector<PageScene> cut(PageScene page, qreal sheetHeight)
{
    std::vector<PageScene> sheets;
    const int count = sheetCount(page.height(), sheetHeight);
    if (count == 1) {
        sheets.push_back(std::move(page));
        return sheets;
    }
    sheets.reserve(std::size_t(count));
    for (int sheet = 0; sheet < count; ++sheet)
        sheets.emplace_back(QSizeF(page.width(), sheetHeight));
    const qreal pageHeight = page.height();
    // Sheet k's top edge is k sheets below the page's top.
    const auto place = [&](std::unique_ptr<PageItem> item, int sheet) {
        item->frame.translate(0, (sheet + 1) * sheetHeight - pageHeight);
        sheets[std::size_t(sheet)].add(std::move(item));
    };
    for (std::unique_ptr<PageItem> &item : page.root().takeChildren()) {
        const QRectF drawn = item->drawnBounds();
        const qreal top = pageHeight - (drawn.y() + drawn.height());
        const qreal bottom = pageHeight - drawn.y();
        const int first = std::clamp(int(std::floor((top + cutTolerance) / sheetHeight)), 0, count - 1);
        const int last = std::clamp(int(std::ceil((bottom - cutTolerance) / sheetHeight)) - 1, first, count - 1);
        for (int sheet = first; sheet < last; ++sheet)
            place(item->clone(), sheet);
        place(std::move(item), last);
    }
    return sheets;
}

} // namespace SheetCut
