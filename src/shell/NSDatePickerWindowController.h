// NSDatePickerWindowController: a small window with one date picker that hands
// the picked date to its delegate and closes.
#pragma once

#include <QDialog>

class DatePickerProtocol;
class QDateTimeEdit;
class QPushButton;

class NSDatePickerWindowController : public QDialog
{
    Q_OBJECT

public:
    // The picker starts at the moment the window is made.
    explicit NSDatePickerWindowController(QWidget *parent = nullptr);

    // The receiver of the picked date; not owned, and it must outlive the window.
    // With no delegate a selection only closes the window.
    void setDelegate(DatePickerProtocol *receiver) { delegate = receiver; }

public Q_SLOTS:
    void selectDateWithSender();

private:
    QDateTimeEdit *datePicker = nullptr;    // the window's picker
    QPushButton *selectButton = nullptr;    // sends selectDateWithSender
    DatePickerProtocol *delegate = nullptr; // receives the picked date
};
