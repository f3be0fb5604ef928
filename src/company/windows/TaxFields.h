// TaxFields: the tax identifier and unemployment-rate controls with their help
// buttons, shared by the tax setup page and the new-company wizard's second page.
#pragma once

#include "company/TaxSettings.h"

class OnlyDoubleFormatter;
class QGridLayout;
class QLineEdit;
class QWidget;

// The controls are children of their window and named after their outlets.
class TaxFields
{
public:
    // Makes the controls in `owner` and adds them, with their captions and help
    // buttons, to `grid`. The three numeric fields take numbers only.
    TaxFields(QWidget *owner, QGridLayout *grid);

    TaxDetails details() const;
    void show(const TaxDetails &details);

    // The help alerts of the five help buttons, 0 to 4: W-3 control number,
    // W-3 establishment number, FUTA rate, state ID, SUTA rate.
    static void showHelp(int topic);

    QLineEdit *txtFederalUnemploymentRate = nullptr;
    QLineEdit *txtStateUnemploymentTaxRate = nullptr;
    QLineEdit *txtUmploymentWageLimit = nullptr;
    QLineEdit *txtStateId = nullptr;
    QLineEdit *txtW3EstablishmentNumber = nullptr;
    QLineEdit *txtW3ControlNumber = nullptr;
    QLineEdit *txtEIN = nullptr;

private:
    OnlyDoubleFormatter *m_numbers = nullptr; // owned by the window
};
