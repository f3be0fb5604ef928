#include "print/PageImage.h"

#include "platform/Console.h"
#include "print/ImageFiles.h"

#include <QFileInfo>

#include <algorithm>

bool PageImage::load(const QString &path)
{
    source = path;
    image = QImage();
    if (!QFileInfo::exists(path)) {
        Console::print(QStringLiteral("Image not found: ") + path);
        return false;
    }
    QString error;
    image = ImageFiles::read(path, error);
    if (image.isNull())
        Console::print(QStringLiteral("Cannot read the image %1: %2").arg(path, error));
    return !image.isNull();
}

QRectF PageImage::sourceRect() const
{
    const QRectF whole(QPointF(0, 0), QSizeF(image.size()));
    return crop.isEmpty() ? whole : crop.intersected(whole);
}

QRectF PageImage::drawnRect() const
{
    const QSizeF box = frame.size();
    if (scaling == Scaling::Fill || image.isNull())
        return {QPointF(0, 0), box};
    // An image's natural size is one point a pixel, whatever resolution its file
    // claims (Qt gives files that claim none 96 dots per inch).
    const QSizeF natural = sourceRect().size();
    if (natural.isEmpty())
        return {};
    const qreal scale = std::min({1.0, box.width() / natural.width(), box.height() / natural.height()});
    const QSizeF drawn = natural * scale;
    return {QPointF((box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2), drawn};
}

QString PageImage::details() const
{
    QString result = QStringLiteral("source ") + dumpText(QFileInfo(source).fileName());
    result
        += image.isNull() ? QStringLiteral(" none") : QStringLiteral(" %1x%2px").arg(image.width()).arg(image.height());
    if (!crop.isEmpty())
        result += QStringLiteral(" crop %1,%2 %3x%4")
                      .arg(dumpNumber(crop.x()), dumpNumber(crop.y()), dumpNumber(crop.width()),
                           dumpNumber(crop.height()));
    return result + (scaling == Scaling::Fill ? QStringLiteral(" fill") : QStringLiteral(" shrink-to-fit"));
}
