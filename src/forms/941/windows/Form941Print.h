// Form941Print: the window that asks which document of the return to print: the form, Schedule B or the payment voucher.
#pragma once

#include <QDialog>

class QRadioButton;

// `page` is 0 (the return), 1 (Schedule B) or 2 (the voucher) once a choice is
// taken over, 3 until then. Return takes the choice over and ends the run
// accepted; Cancel and the close button end it rejected, and nothing prints.
class Form941Print : public QDialog
{
    Q_OBJECT

public:
    explicit Form941Print(QWidget *parent = nullptr);

    int page = 3;

public Q_SLOTS:
    void selection();
    void Return();
    void cancel();

private:
    void selectedPage();

    QRadioButton *radioButton_Form941 = nullptr;
    QRadioButton *radioButton_ScheduleB = nullptr;
    QRadioButton *radioButton_PaymentVoucher = nullptr;
};
