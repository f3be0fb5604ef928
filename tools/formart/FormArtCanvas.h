// FormArtCanvas: draws a form page as a scan-like image, placed in form points (origin at the band's bottom-left).
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

// The image is the page's art at `pixelsPerPoint`, with a white margin of
// `marginPixels` all round; a point (x, y) of the form band maps to the pixel
// marginPixels + (x - artLeft) * scale, marginPixels + (artTop - y) * scale.
class FormArtCanvas
{
public:
    FormArtCanvas(QSize pixels, int marginPixels, qreal artLeft, qreal artTop, qreal pixelsPerPoint);

    QImage &image() { return m_image; }

    // Text with its baseline's left end at (x, y), in points of `size`.
    void text(qreal x, qreal y, const QString &text, qreal size, bool bold = false);
    // Text right-aligned at x, baseline y.
    void textRight(qreal x, qreal y, const QString &text, qreal size, bool bold = false);
    // Text centred on x, baseline y.
    void textCentred(qreal x, qreal y, const QString &text, qreal size, bool bold = false);
    // Word-wrapped text in the box (top-left at x, top; width w).
    void paragraph(qreal x, qreal top, qreal width, const QString &text, qreal size);

    // A rectangle (x, y bottom-left, w, h) outlined at `lineWidth` points.
    void box(qreal x, qreal y, qreal width, qreal height, qreal lineWidth = 0.6);
    void fill(qreal x, qreal y, qreal width, qreal height, int grey = 0);
    void line(qreal x1, qreal y1, qreal x2, qreal y2, qreal lineWidth = 0.6);
    void dottedLine(qreal x1, qreal y1, qreal x2, qreal y2);
    // A filled circle of the radius.
    void dot(qreal x, qreal y, qreal radius);
    // A circle of the radius, outlined.
    void ring(qreal x, qreal y, qreal radius, qreal lineWidth = 0.6);

    // An entry box for the dollars (right box at xd) and cents (at xc) of one
    // amount whose value label sits at y: the box, the cents divider and the point.
    void amountBox(qreal xd, qreal xc, qreal y);
    // A check box for a mark "X" whose label sits at (x, y).
    void checkBox(qreal x, qreal y);
    // A box around a fitted one-line value at (x, y) of the given width.
    void entryBox(qreal x, qreal y, qreal width);
    // A black band with a white title: "Part 1:" and its heading.
    void partHeading(qreal y, const QString &part, const QString &title, qreal left = 36, qreal right = 562);

    bool save(const QString &path);

private:
    QPointF toPixels(qreal x, qreal y) const;
    qreal length(qreal points) const { return points * m_scale; }
    QFont font(qreal size, bool bold) const;

    QImage m_image;
    QPainter m_painter;
    int m_margin;
    qreal m_left;
    qreal m_top;
    qreal m_scale;
};
