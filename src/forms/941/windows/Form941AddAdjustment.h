// Form941AddAdjustment: the window that records one adjustment of the quarter: its kind, date and amount.
#pragma once

#include "forms/941/windows/Form941Window.h"

class QComboBox;
class QDateEdit;
class QLineEdit;

// The opener sets the year and the quarter's months before the run. A date
// outside the quarter is refused, so an adjustment never lands on another,
// perhaps filed, return; a refused or failed save keeps the window open.
class Form941AddAdjustment : public Form941Window
{
    Q_OBJECT

public:
    explicit Form941AddAdjustment(QWidget *parent = nullptr);
    ~Form941AddAdjustment() override;

    int currentYear = 2019;
    int FirstMonth = 1;
    int SecondMonth = 2;
    int ThirdMonth = 3;

public Q_SLOTS:
    void add();
    void cancel();

protected:
    void viewDidAppear() override;

private:
    QComboBox *flatCombox_AdjustmentType = nullptr;
    QDateEdit *dateTimePicker_AdjustmentDate = nullptr;
    QLineEdit *numericTextBox_AdjustmentValue = nullptr;
};
