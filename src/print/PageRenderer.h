// PageRenderer: paints a page scene on any QPainter: the screen view, a printer, a PDF, an image.
#pragma once

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRectF>

class PageItem;
class PageScene;
class QPainter;

// The painter's units must be points with y growing downwards, and its origin is
// where the scene's top-left corner goes: PageView paints at 1 point = 1 pixel,
// SheetPrinter scales points to the printer's dots. The renderer flips the
// scene's y axis itself and gives every font its size in the painter's units,
// whatever the device's resolution. Hidden items are not drawn. One renderer
// serves every page of a print run, making each font's drawn size once.
class PageRenderer
{
public:
    explicit PageRenderer(QPainter &painter)
        : m_painter(painter)
    { }

    // Draws the scene's items; with a `visible` rectangle (the painter's units,
    // y down from the scene's top), only the top-level items whose drawn bounds
    // meet it, so that a long page paints in the time its visible part takes.
    void render(const PageScene &scene, const QRectF &visible = QRectF());

private:
    // Paints the item of a parent `parentHeight` points high whose top-left
    // corner is at `parentOrigin` of the painter.
    void renderItem(const PageItem &item, const QPointF &parentOrigin, qreal parentHeight);

    // The font at its size in the painter's units: Qt turns a point size into
    // device pixels by the device's resolution, and the painter's scale already
    // does that. One font object for all labels in it lets the painter keep its
    // font engine from label to label.
    const QFont &painterFont(const QFont &font);

    QPainter &m_painter;
    QHash<QFont, QFont> m_painterFonts;
};
