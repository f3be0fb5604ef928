#include "print/PageBox.h"

#include <memory>

std::unique_ptr<PageBox> PageBox::rule(const QRectF &ruleFrame)
{
    auto box = std::make_unique<PageBox>();
    box->frame = ruleFrame;
    box->fillColor = Qt::black;
    return box;
}

QString PageBox::details() const
{
    QString result;
    if (fillColor.isValid())
        result += QStringLiteral("fill ") + fillColor.name();
    if (borderColor.isValid()) {
        if (!result.isEmpty())
            result += QLatin1Char(' ');
        result += QStringLiteral("border ") + borderColor.name() + QLatin1Char(' ') + dumpNumber(borderWidth);
    }
    return result;
}
