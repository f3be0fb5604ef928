// Form941LineEditor: the windows in which the user enters lines of the quarter's saved row (lines 11, 13 and Part 3).
#pragma once

#include "forms/941/windows/Form941Window.h"
#include "store/CompanyColumns.h"

#include <QString>

#include <span>
#include <vector>

class QCheckBox;
class QLineEdit;

// The opener sets strYear and strQuarter before the run; the window loads the
// quarter's row when it is shown, and Save stores its controls and closes. A
// save that fails, or finds no row to change, says so and keeps the window
// open with what the user entered.
class Form941LineEditor : public Form941Window
{
    Q_OBJECT

public:
    enum class Kind { Amount, Text, Flag };

    // One control and the T117 column it edits. A reserved line (one the 2023
    // form keeps for future use, or no longer has) is shown disabled.
    struct Control {
        const char *outlet;
        T117::Column column;
        const char *caption;
        Kind kind = Kind::Amount;
        bool reserved = false;
    };

    ~Form941LineEditor() override;

    QString strYear;    // the return's year, "2023"
    QString strQuarter; // "1" to "4"

public Q_SLOTS:
    void Save();
    void cancelClicked();

protected:
    Form941LineEditor(const QString &identifier, const QString &title, std::span<const Control> controls,
                      QWidget *parent);
    void viewDidAppear() override;

private:
    void loadLines();

    std::vector<Control> m_controls; // in statement order
};

// Line 11: the nonrefundable credits (scene "Id_Windows_941_Credit").
class Form941Item11 : public Form941LineEditor
{
    Q_OBJECT
public:
    explicit Form941Item11(QWidget *parent = nullptr);
};

// Line 13: the deposits and refundable credits (scene "Id_Windows_941_Deposit").
// num_13g, the total, is the return's to compute: hidden and never stored.
class Form941Item13 : public Form941LineEditor
{
    Q_OBJECT
public:
    explicit Form941Item13(QWidget *parent = nullptr);
};

// Part 3: the business (scene "Id_Windows_Part3").
class Form941Part3 : public Form941LineEditor
{
    Q_OBJECT
public:
    explicit Form941Part3(QWidget *parent = nullptr);
};
