#include "FormArtClearance.h"

#include "print/PageImage.h"
#include "print/PageLabel.h"
#include "print/PageRenderer.h"
#include "print/PageScene.h"
#include "print/SheetPrinter.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <set>
#include <vector>

namespace {

constexpr qreal pixelsPerPoint = 4;
constexpr int darkGrey = 160; // a pixel at least this dark is ink

QImage render(const PageScene &sheet)
{
    QImage image(int(std::ceil(sheet.width() * pixelsPerPoint)), int(std::ceil(sheet.height() * pixelsPerPoint)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    PageRenderer(painter).render(sheet);
    return image;
}

// Whether each pixel lies within `radius` pixels (a square) of a dark pixel of the image.
std::vector<bool> nearInk(const QImage &image, int radius)
{
    const int width = image.width();
    const int height = image.height();
    std::vector<bool> ink(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            ink[size_t(y) * size_t(width) + size_t(x)] = qGray(line[x]) < darkGrey;
    }
    // Widened along the rows, then along the columns.
    const auto widen = [&](std::vector<bool> &mask, int count, int length, size_t step, size_t next) {
        std::vector<bool> wide(mask.size());
        for (int i = 0; i < count; ++i) {
            const size_t start = size_t(i) * next;
            int lastInk = -radius - 1;
            for (int j = 0; j < length; ++j) {
                if (mask[start + size_t(j) * step])
                    lastInk = j;
                wide[start + size_t(j) * step] = j - lastInk <= radius;
            }
            lastInk = length + radius + 1;
            for (int j = length - 1; j >= 0; --j) {
                if (mask[start + size_t(j) * step])
                    lastInk = j;
                if (lastInk - j <= radius)
                    wide[start + size_t(j) * step] = true;
            }
        }
        mask.swap(wide);
    };
    widen(ink, height, width, 1, size_t(width));
    widen(ink, width, height, size_t(width), 1);
    return ink;
}

// Hides or recolours items for one drawing and puts them back afterwards.
class SceneChanges
{
public:
    ~SceneChanges()
    {
        for (auto &[item, hidden] : m_hidden)
            item->hidden = hidden;
        for (auto &[label, font, colour] : m_labels) {
            label->font = font;
            label->textColor = colour;
        }
    }
    void hide(PageItem *item, bool hidden)
    {
        m_hidden.emplace_back(item, item->hidden);
        item->hidden = item->hidden || hidden;
    }
    // Drawn without antialiasing in a colour that names the label.
    void code(PageLabel *label, int number)
    {
        m_labels.emplace_back(label, label->font, label->textColor);
        label->font.setStyleStrategy(QFont::NoAntialias);
        label->textColor = QColor::fromRgb(0, number >> 8, number & 0xff);
    }

private:
    std::vector<std::pair<PageItem *, bool>> m_hidden;
    std::vector<std::tuple<PageLabel *, QFont, QColor>> m_labels;
};

bool isArt(const PageItem &item)
{
    return item.kind() == PageItem::Kind::Image && item.identifier == QLatin1String("Art");
}

} // namespace

QStringList valuesTouchingArt(PageScene &sheet, qreal clearance)
{
    const std::vector<PageItem *> items = sheet.root().allItems();
    std::vector<PageLabel *> labels;
    std::vector<bool> nearArt;
    {
        SceneChanges artAlone;
        for (PageItem *item : items)
            artAlone.hide(item, item->kind() != PageItem::Kind::Group && !isArt(*item));
        nearArt = nearInk(render(sheet), int(std::lround(clearance * pixelsPerPoint)));
    }
    QImage values;
    {
        SceneChanges valuesAlone;
        for (PageItem *item : items) {
            valuesAlone.hide(item, item->kind() == PageItem::Kind::Image);
            if (item->kind() == PageItem::Kind::Label && !item->hidden) {
                labels.push_back(static_cast<PageLabel *>(item));
                valuesAlone.code(labels.back(), int(labels.size()));
            }
        }
        values = render(sheet);
    }
    std::set<size_t> touching;
    for (int y = 0; y < values.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(values.constScanLine(y));
        for (int x = 0; x < values.width(); ++x) {
            const QRgb pixel = line[x];
            if (qRed(pixel) != 0 || !nearArt[size_t(y) * size_t(values.width()) + size_t(x)])
                continue;
            const size_t number = size_t(qGreen(pixel) << 8 | qBlue(pixel));
            if (number >= 1 && number <= labels.size())
                touching.insert(number - 1);
        }
    }
    QStringList found;
    for (const size_t index : touching)
        found.append(QStringLiteral("%1 \"%2\" at (%3, %4)")
                         .arg(labels[index]->identifier, labels[index]->text)
                         .arg(labels[index]->left())
                         .arg(labels[index]->bottom()));
    return found;
}

bool printSheets(std::vector<PageScene> sheets, const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    return SheetPrinter::print(writer, PrintInfo::of(writer), std::move(sheets));
}
