// drawalignment: draws zalignment.png, the picture of one check band (8.5 by 3.5 inches) that the
// check setup page prints to show how far the printer's output lies from where the check expects it.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRegion>

#include <cstdio>

namespace {

constexpr int dotsPerInch = 150;
constexpr double bandWidth = 8.5;
constexpr double bandHeight = 3.5;

int dots(double inches)
{
    return int(inches * dotsPerInch + 0.5);
}

// A text of the picture, drawn in its box with the flags of QPainter::drawText.
struct Caption {
    QFont font;
    QRect box;
    int flags;
    QString text;
};

// Ticks every eighth of an inch along the top and left edges, longer at the
// half and whole inches, with the inch numbers.
void drawRulers(QPainter &painter)
{
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    for (int eighth = 1; eighth < int(bandWidth * 8); ++eighth) {
        const int x = dots(eighth / 8.0);
        const int length = eighth % 8 == 0 ? dots(0.25) : eighth % 4 == 0 ? dots(0.15) : dots(0.08);
        painter.drawLine(x, 0, x, length);
        if (eighth % 8 == 0)
            painter.drawText(x + 4, dots(0.38), QString::number(eighth / 8));
    }
    for (int eighth = 1; eighth < int(bandHeight * 8); ++eighth) {
        const int y = dots(eighth / 8.0);
        const int length = eighth % 8 == 0 ? dots(0.25) : eighth % 4 == 0 ? dots(0.15) : dots(0.08);
        painter.drawLine(0, y, length, y);
        if (eighth % 8 == 0)
            painter.drawText(dots(0.3), y + 4, QString::number(eighth / 8));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: drawalignment <output folder>\n", stderr);
        return 2;
    }
    QImage image(dots(bandWidth), dots(bandHeight), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(int(dotsPerInch / 0.0254));
    image.fill(Qt::white);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(1, 1, image.width() - 3, image.height() - 3);
    painter.setPen(QPen(Qt::black, 2));
    drawRulers(painter);

    // Where the MICR line stands: its baseline 3/16 inch above the bottom edge.
    const int micrBaseline = image.height() - dots(3.0 / 16);
    painter.drawLine(dots(1.0), micrBaseline, image.width() - dots(1.0), micrBaseline);

    // The instructions: the title above the horizontal centre line, the text below it.
    const QFont title(QStringLiteral("Liberation Sans"), 14, QFont::Bold);
    const QFont body(QStringLiteral("Liberation Sans"), 10);
    const Caption captions[] = {
        {title, QRect(0, dots(0.9), image.width(), dots(0.4)), Qt::AlignCenter,
         QStringLiteral("Printer alignment: one check, 8.5 by 3.5 inches")},
        {body, QRect(dots(1.0), dots(1.95), image.width() - dots(2.0), dots(0.8)),
         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
         QStringLiteral("Lay this page on your check stock and hold both against the light. The frame is the check's "
                        "edge and the rulers count inches from its top-left corner. Move the printing with the offsets "
                        "of the check setup page by the distance the frame lies from the check's edge.")},
        {body, QRect(dots(1.0), micrBaseline - dots(0.3), image.width() - dots(2.0), dots(0.25)), Qt::AlignCenter,
         QStringLiteral("MICR line baseline, 3/16 inch above the bottom edge")},
    };

    // The centre lines, dashed, broken where they would cross a caption.
    const int margin = dots(0.08);
    QRegion clear(image.rect());
    for (const Caption &caption : captions) {
        painter.setFont(caption.font);
        const QRect inked = painter.boundingRect(caption.box, caption.flags, caption.text);
        clear -= inked.adjusted(-margin, -margin, margin, margin);
    }
    painter.setClipRegion(clear);
    painter.setPen(QPen(Qt::gray, 2, Qt::DashLine));
    painter.drawLine(image.width() / 2, dots(0.5), image.width() / 2, image.height() - dots(0.5));
    painter.drawLine(dots(0.5), image.height() / 2, image.width() - dots(0.5), image.height() / 2);
    painter.setClipping(false);

    painter.setPen(QPen(Qt::black, 2));
    for (const Caption &caption : captions) {
        painter.setFont(caption.font);
        painter.drawText(caption.box, caption.flags, caption.text);
    }
    painter.end();

    const QString path = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/zalignment.png");
    if (!image.save(path)) {
        std::fprintf(stderr, "drawalignment: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
