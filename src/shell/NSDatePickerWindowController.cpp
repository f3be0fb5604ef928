#include "shell/NSDatePickerWindowController.h"

#include "platform/Clock.h"
#include "shell/DatePickerProtocol.h"

#include <QDateTimeEdit>
#include <QPushButton>
#include <QVBoxLayout>

NSDatePickerWindowController::NSDatePickerWindowController(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Window_DatePicker"));
    setWindowTitle(tr("Choose a Date"));

    auto *layout = new QVBoxLayout(this);
    datePicker = new QDateTimeEdit(Clock::now(), this);
    datePicker->setObjectName(QStringLiteral("datePicker"));
    datePicker->setCalendarPopup(true);
    layout->addWidget(datePicker);

    selectButton = new QPushButton(tr("Select"), this);
    selectButton->setObjectName(QStringLiteral("selectButton"));
    selectButton->setDefault(true);
    connect(selectButton, &QPushButton::clicked, this, &NSDatePickerWindowController::selectDateWithSender);
    layout->addWidget(selectButton);
}

// Called when the select button is clicked: the delegate hears of the date
// before the window closes.
void NSDatePickerWindowController::selectDateWithSender()
{
    if (delegate)
        delegate->selectedDateWithDate(datePicker->dateTime());
    close();
}
