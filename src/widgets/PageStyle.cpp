#include "widgets/PageStyle.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int headingGrowth = 6; // points above the label's own size

} // namespace

QLabel *PageStyle::heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont headingFont = label->font();
    headingFont.setPointSize(headingFont.pointSize() + headingGrowth);
    headingFont.setBold(true);
    label->setFont(headingFont);
    return label;
}

void PageStyle::setButtonColour(QPushButton *button, const QColor &colour)
{
    button->setStyleSheet(QStringLiteral("background-color: %1; color: white;").arg(colour.name()));
}
