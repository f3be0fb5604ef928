// PageImage: an image of a page (logo, signature, form art), read by its content, cropped and scaled.
#pragma once

#include "print/PageItem.h"

#include <QImage>
#include <QString>

class PageImage : public PageItem
{
public:
    enum class Scaling {
        ShrinkToFit, // at one point a pixel, or proportionally smaller to fit the frame; centred
        Fill,        // stretched to the frame
    };

    PageImage()
        : PageItem(Kind::Image)
    { }

    QImage image;   // null: nothing is drawn
    QString source; // the file it came from
    QRectF crop;    // part of the image in pixels (top-left origin); empty: all of it
    Scaling scaling = Scaling::ShrinkToFit;

    // Reads the file through ImageFiles (each file decoded once while pages
    // hold it); its format is read from the content, as the logo and the
    // signature have no extension. A missing or unreadable file leaves the
    // image null and prints one console line. Returns whether it was read.
    bool load(const QString &path);

    // The rectangle, within the frame (in the frame's own coordinates, y up from
    // its bottom-left corner), that the image covers.
    QRectF drawnRect() const;

    // The drawn part of the image in pixels: the crop, or all of it.
    QRectF sourceRect() const;

    std::unique_ptr<PageItem> clone() const override { return std::make_unique<PageImage>(*this); }

protected:
    QString kindName() const override { return QStringLiteral("image"); }
    QString details() const override;
};
