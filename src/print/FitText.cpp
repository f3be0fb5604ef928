#include "print/FitText.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPalette>

#include <cmath>
#include <limits>

void fitText(QLabel *label, const QString &text, qreal width, qreal x)
{
    label->setText(text);
    label->setWordWrap(true);
    label->setFrameShape(QFrame::NoFrame);
    label->setMargin(0);
    label->setIndent(0);
    label->setContentsMargins(0, 0, 0, 0);
    label->setTextInteractionFlags(Qt::NoTextInteraction);

    const QRectF bounds = QFontMetricsF(label->font())
        .boundingRect(QRectF(0, 0, width, std::numeric_limits<qreal>::max()), Qt::TextWordWrap, text);

    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);

    label->setGeometry(int(std::lround(x)), 0, int(std::lround(width)), int(std::ceil(bounds.height())));
}
