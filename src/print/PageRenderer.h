// PageRenderer: paints a page scene on any QPainter: the screen view, a printer, a PDF, an image.
#pragma once

class PageItem;
class PageScene;
class QPainter;

// The painter's units must be points with y growing downwards, and its origin is
// where the scene's top-left corner goes: PageView paints at 1 point = 1 pixel,
// SheetPrinter scales points to the printer's dots. The renderer flips the
// scene's y axis itself and gives every font its size in the painter's units,
// whatever the device's resolution. Hidden items are not drawn.
class PageRenderer
{
public:
    explicit PageRenderer(QPainter &painter)
        : m_painter(painter)
    { }

    void render(const PageScene &scene);

private:
    // Paints the item of a parent `parentHeight` points high whose top-left
    // corner is at the painter's origin.
    void renderItem(const PageItem &item, double parentHeight);

    QPainter &m_painter;
};
