#include "forms/w2/windows/PrintShiftControls.h"

#include "widgets/ChoiceButtons.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace {

QLineEdit *valueField(QWidget *window, const QString &outlet, const QString &accessibleName)
{
    auto *field = new QLineEdit(window);
    field->setObjectName(outlet);
    field->setAccessibleName(accessibleName);
    return field;
}

} // namespace

PrintShiftControls::PrintShiftControls(QWidget *window)
    : ntb_HOV(valueField(window, QStringLiteral("ntb_HOV"), QObject::tr("Horizontal shift in inches")))
    , radioButton_Left(ChoiceButtons::radio(window, QStringLiteral("radioButton_Left"), QObject::tr("Left")))
    , radioButton_Right(ChoiceButtons::radio(window, QStringLiteral("radioButton_Right"), QObject::tr("Right")))
    , ntb_VOV(valueField(window, QStringLiteral("ntb_VOV"), QObject::tr("Vertical shift in inches")))
    , radioButton_Up(ChoiceButtons::radio(window, QStringLiteral("radioButton_Up"), QObject::tr("Up")))
    , radioButton_Down(ChoiceButtons::radio(window, QStringLiteral("radioButton_Down"), QObject::tr("Down")))
{
    ChoiceButtons::oneChoice(window, {radioButton_Left, radioButton_Right});
    ChoiceButtons::oneChoice(window, {radioButton_Up, radioButton_Down});
}

void PrintShiftControls::addTo(QGridLayout &grid, int row, int column) const
{
    grid.addWidget(ntb_HOV, row, column);
    grid.addWidget(radioButton_Left, row, column + 1);
    grid.addWidget(radioButton_Right, row, column + 2);
    grid.addWidget(ntb_VOV, row + 1, column);
    grid.addWidget(radioButton_Up, row + 1, column + 1);
    grid.addWidget(radioButton_Down, row + 1, column + 2);
}
