#include "FormArtCanvas.h"

#include <QFontMetricsF>
#include <QPen>
#include <QTextOption>

FormArtCanvas::FormArtCanvas(QSize pixels, int marginPixels, qreal artLeft, qreal artTop, qreal pixelsPerPoint)
    : m_image(pixels, QImage::Format_Grayscale8)
    , m_margin(marginPixels)
    , m_left(artLeft)
    , m_top(artTop)
    , m_scale(pixelsPerPoint)
{
    m_image.fill(Qt::white);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
}

QPointF FormArtCanvas::toPixels(qreal x, qreal y) const
{
    return {m_margin + (x - m_left) * m_scale, m_margin + (m_top - y) * m_scale};
}

QFont FormArtCanvas::font(qreal size, bool bold) const
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(qMax(1, qRound(size * m_scale)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void FormArtCanvas::text(qreal x, qreal y, const QString &words, qreal size, bool bold)
{
    m_painter.setFont(font(size, bold));
    m_painter.setPen(Qt::black);
    m_painter.drawText(toPixels(x, y), words);
}

void FormArtCanvas::textRight(qreal x, qreal y, const QString &words, qreal size, bool bold)
{
    const qreal width = QFontMetricsF(font(size, bold)).horizontalAdvance(words) / m_scale;
    text(x - width, y, words, size, bold);
}

void FormArtCanvas::textCentred(qreal x, qreal y, const QString &words, qreal size, bool bold)
{
    const qreal width = QFontMetricsF(font(size, bold)).horizontalAdvance(words) / m_scale;
    text(x - width / 2, y, words, size, bold);
}

void FormArtCanvas::paragraph(qreal x, qreal top, qreal width, const QString &words, qreal size)
{
    m_painter.setFont(font(size, false));
    m_painter.setPen(Qt::black);
    const QPointF origin = toPixels(x, top);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    m_painter.drawText(QRectF(origin, QSizeF(length(width), length(400))), words, option);
}

void FormArtCanvas::box(qreal x, qreal y, qreal width, qreal height, qreal lineWidth)
{
    m_painter.setPen(QPen(Qt::black, length(lineWidth)));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRectF(toPixels(x, y + height), QSizeF(length(width), length(height))));
}

void FormArtCanvas::fill(qreal x, qreal y, qreal width, qreal height, int grey)
{
    m_painter.fillRect(QRectF(toPixels(x, y + height), QSizeF(length(width), length(height))),
                       QColor(grey, grey, grey));
}

void FormArtCanvas::line(qreal x1, qreal y1, qreal x2, qreal y2, qreal lineWidth)
{
    m_painter.setPen(QPen(Qt::black, length(lineWidth)));
    m_painter.drawLine(toPixels(x1, y1), toPixels(x2, y2));
}

void FormArtCanvas::dottedLine(qreal x1, qreal y1, qreal x2, qreal y2)
{
    QPen pen(Qt::black, length(0.5));
    pen.setStyle(Qt::DotLine);
    m_painter.setPen(pen);
    m_painter.drawLine(toPixels(x1, y1), toPixels(x2, y2));
}

void FormArtCanvas::dot(qreal x, qreal y, qreal radius)
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(Qt::black);
    m_painter.drawEllipse(toPixels(x, y), length(radius), length(radius));
    m_painter.setBrush(Qt::NoBrush);
}

void FormArtCanvas::ring(qreal x, qreal y, qreal radius, qreal lineWidth)
{
    m_painter.setPen(QPen(Qt::black, length(lineWidth)));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawEllipse(toPixels(x, y), length(radius), length(radius));
}

void FormArtCanvas::amountBox(qreal xd, qreal xc, qreal y)
{
    constexpr qreal centsWidth = 23.76; // the cents box of the value labels
    const qreal bottom = y - 2;
    const qreal height = 16;
    box(xd - 8, bottom, xc + centsWidth + 2 - (xd - 8), height);
    line(xc - 1, bottom, xc - 1, bottom + height);
    dot(xc - 1, bottom + 3, 0.9);
    text(xd - 6, y + 2.5, QStringLiteral("$"), 8);
}

void FormArtCanvas::checkBox(qreal x, qreal y)
{
    box(x - 2, y - 1, 11, 11);
}

void FormArtCanvas::entryBox(qreal x, qreal y, qreal width)
{
    box(x - 3, y - 2, width, 16);
}

void FormArtCanvas::partHeading(qreal y, const QString &part, const QString &title, qreal left, qreal right)
{
    fill(left, y, 44, 12);
    m_painter.setFont(font(9, true));
    m_painter.setPen(Qt::white);
    m_painter.drawText(toPixels(left + 3, y + 3), part);
    text(left + 50, y + 3, title, 9, true);
    line(left, y, right, y, 0.8);
}

bool FormArtCanvas::save(const QString &path)
{
    m_painter.end();
    return m_image.save(path, "PNG");
}
