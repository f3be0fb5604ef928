// PageBox: a rectangle of a page, filled, bordered or both (rules, boxes of forms).
#pragma once

#include "print/PageItem.h"

#include <QColor>

#include <memory>

class PageBox : public PageItem
{
public:
    PageBox()
        : PageItem(Kind::Box)
    { }

    QColor fillColor;        // invalid: not filled
    QColor borderColor;      // invalid: no border
    qreal borderWidth = 1.0; // drawn inside the frame

    // A filled black rectangle: the rules of checks and stubs.
    static std::unique_ptr<PageBox> rule(const QRectF &frame);

    std::unique_ptr<PageItem> clone() const override { return std::make_unique<PageBox>(*this); }

protected:
    QString kindName() const override { return QStringLiteral("box"); }
    QString details() const override;
};
