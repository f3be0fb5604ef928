#include "shell/NSDatePickerWindowController.h"

#include "platform/Clock.h"
#include "shell/DatePickerProtocol.h"
#include "widgets/OutletControls.h"

#include <QDateTimeEdit>
#include <QVBoxLayout>

NSDatePickerWindowController::NSDatePickerWindowController(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Window_DatePicker"));
    setWindowTitle(tr("Choose a Date"));

    auto *layout = new QVBoxLayout(this);
    datePicker = new QDateTimeEdit(Clock::now(), this);
    datePicker->setObjectName(QStringLiteral("datePicker"));
    datePicker->setAccessibleName(tr("Date"));
    datePicker->setCalendarPopup(true);
    layout->addWidget(datePicker);

    selectButton = OutletControls::button(this, QStringLiteral("selectButton"), tr("Select"),
                                          &NSDatePickerWindowController::selectDateWithSender);
    selectButton->setDefault(true);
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
