#include "shell/DrawOnTableCellView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

// The separator's line and the shadow strip below it.
const QColor separatorLineColor(0xc8, 0xc8, 0xc8);
const QColor separatorLineColorShadow(0xf4, 0xf4, 0xf4);
constexpr int iconSize = 16;

} // namespace

DrawOnTableCellView::DrawOnTableCellView(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(6);

    m_imageView = new QLabel(this);
    m_imageView->setObjectName(QStringLiteral("imageView"));
    m_imageView->setFixedSize(iconSize, iconSize);
    m_imageView->setScaledContents(true);
    layout->addWidget(m_imageView);

    m_textField = new QLabel(this);
    m_textField->setObjectName(QStringLiteral("textField"));
    layout->addWidget(m_textField, 1);

    // Clicks belong to the outline, which selects the row and announces it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Draws the two strips of a separator across the middle of the cell.
void DrawOnTableCellView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!needDraw)
        return;
    QPainter painter(this);
    const QRectF area = rect();
    const qreal middle = area.y() + area.height() / 2;
    painter.fillRect(QRectF(area.x(), middle + 0.5, area.width(), 1), separatorLineColor);
    painter.fillRect(QRectF(area.x(), middle + 1.5, area.width(), 1), separatorLineColorShadow);
}
