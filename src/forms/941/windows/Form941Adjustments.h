// Form941Adjustments: the window that lists the quarter's adjustments of lines 7 to 9, adds and deletes them.
#pragma once

#include "forms/941/Form941AdjustmentRows.h"
#include "forms/941/windows/Form941Window.h"

#include <vector>

class QLineEdit;
class QPushButton;
class QTableWidget;

// The opener sets the year and the quarter's months before the run; the list
// and the totals are read afresh whenever they change.
class Form941Adjustments : public Form941Window
{
    Q_OBJECT

public:
    explicit Form941Adjustments(QWidget *parent = nullptr);
    ~Form941Adjustments() override;

    int currentYear = 2022;
    int FirstMonth = 1;
    int SecondMonth = 2;
    int ThirdMonth = 3;

public Q_SLOTS:
    void add();
    void deleteSelected(); // the window's delete: action
    void close_();         // the window's close: action

protected:
    void viewDidAppear() override;

private:
    Form941Period period() const;
    void loadAdjustments();
    void selectionChanged();

    QLineEdit *numericTextBox_7aTotal = nullptr; // fractions of cents
    QLineEdit *numericTextBox_7bTotal = nullptr; // sick pay
    QLineEdit *numericTextBox_7cTotal = nullptr; // tips and group-term life insurance
    QTableWidget *adjustment = nullptr;          // type, date, amount, key
    QPushButton *btnDelete = nullptr;            // deletes the selected row; off without one

    std::vector<AdjustmentRow> T941Adjustments; // the rows listed, in Id order
};
