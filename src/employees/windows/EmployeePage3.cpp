/*
 * Collects the federal W-4 and state withholding inputs and adapts both groups to what applies. In
 * the federal group the choice of form enables one set of fields and disables the other, through
 * updateW4Fields. In the state group showWithholdingSetup takes a WithholdingSetup and shows,
 * captions and fills the rows it asks for. The constructor builds the widgets first, then attaches
 * formatters and sets starting values; the state rows keep provisional content until
 * showWithholdingSetup is called.
 */
#include "employees/windows/EmployeePage3.h"

#include "employees/WithholdingSetup.h"
#include "employees/windows/FormControls.h"
#include "widgets/Alerts.h"
#include "widgets/ChoiceButtons.h"
#include "widgets/NumberField.h"
#include "widgets/OnlyDoubleFormatter.h"
#include "widgets/OutletControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// The caller passes the owner that is to delete the formatter and the limit on fraction digits: 0
// for counts, 2 for dollar amounts, 5 for the percentage of federal tax.
OnlyDoubleFormatter *formatter(QObject *owner, int fractionDigits)
{
    auto *numbers = new OnlyDoubleFormatter(owner);
    numbers->setMaximumFractionDigits(fractionDigits);
    numbers->setMinimumIntegerDigits(1);
    return numbers;
}

// Takes a caption and its field together, so that both follow the same flag and neither is left
// behind on the page.
void setShown(std::initializer_list<QWidget *> controls, bool shown)
{
    for (QWidget *control : controls)
        control->setVisible(shown);
}

} // namespace

EmployeePage3::EmployeePage3(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Id_View_Page3"));
    buildForm();
    attachFormatters();
    cboMaritalStatus->clear();
    cboMaritalStatus->addItems({"Single", "Married", "Head of Household"});
    cboMaritalStatusState->clear();
    cboMaritalStatusState->addItems({"Single", "Married"});
    // These two items are provisional: a setup that asks for a county replaces them with its own
    // list.
    cboEmploymentCounty->clear();
    cboEmploymentCounty->addItems({"0", "1"});
    cboEmploymentCounty->setCurrentIndex(0);
    // The resident status pair is hidden here because showWithholdingSetup does not touch it; it
    // stays hidden even when the state box shows.
    cboResidentStatusState->hide();
    lblResidentStatusState->hide();
    for (QLineEdit *field :
         {txtNumOfAllowances, txtFedIncomeTaxAdditional, txtStateTaxPctFedTax, txtStateIncomeTaxAdditional,
          txtNumofAllowanceState, txtNumofAllowanceState1, txtNumofAllowancesState3})
        field->setText(QStringLiteral("0"));
    // setChecked does not emit clicked, so checkChanged does not run and the next call has to
    // match the fields to the form.
    rdo2019W4->setChecked(true);
    updateW4Fields();
}

void EmployeePage3::buildForm()
{
    auto *layout = new QVBoxLayout(this);

    auto *federalBox = new QGroupBox(tr("Federal Withholding (Form W-4)"), this);
    auto *federal = new QGridLayout(federalBox);
    rdo2019W4 = named<QRadioButton>("rdo2019W4", tr("W-4 of 2019 or earlier"), federalBox);
    rdo2020W4 = named<QRadioButton>("rdo2020W4", tr("W-4 of 2020 or later"), federalBox);
    ChoiceButtons::oneChoice(this, {rdo2019W4, rdo2020W4});
    // Both buttons lead to the same slot, which reads the checked state afresh, so it does not
    // matter which of them was clicked.
    for (QRadioButton *form : {rdo2019W4, rdo2020W4})
        connect(form, &QRadioButton::clicked, this, &EmployeePage3::checkChanged);
    cboMaritalStatus = named<QComboBox>("cboMaritalStatus", federalBox);
    label13 = named<QLabel>("label13", tr("Allowances"), federalBox);
    txtNumOfAllowances = named<QLineEdit>("txtNumOfAllowances", federalBox);
    ckTwoJobs = named<QCheckBox>("ckTwoJobs", tr("Step 2(c): two jobs"), federalBox);
    lbStep3 = named<QLabel>("lbStep3", tr("Step 3: dependents ($ per year)"), federalBox);
    numStep3 = named<QLineEdit>("numStep3", QStringLiteral("0"), federalBox);
    lbStep4a = named<QLabel>("lbStep4a", tr("Step 4(a): other income ($ per year)"), federalBox);
    numStep4a = named<QLineEdit>("numStep4a", QStringLiteral("0"), federalBox);
    lbStep4b = named<QLabel>("lbStep4b", tr("Step 4(b): deductions ($ per year)"), federalBox);
    numStep4b = named<QLineEdit>("numStep4b", QStringLiteral("0"), federalBox);
    txtFedIncomeTaxAdditional = named<QLineEdit>("txtFedIncomeTaxAdditional", federalBox);
    // The federal and the state box both ask for it: the name says which.
    txtFedIncomeTaxAdditional->setAccessibleName(tr("Federal additional withholding ($ per check)"));
    // Rows are counted by hand: the two forms on row 0, two pairs on rows 1 and 2, the two-jobs
    // box on row 3 and four pairs on rows 4 to 7. A pair added above the two-jobs box must move
    // that box and the start of the second block.
    federal->addWidget(rdo2019W4, 0, 0);
    federal->addWidget(rdo2020W4, 0, 1);
    addRows(federal, 1, {{caption(tr("Filing Status"), federalBox), cboMaritalStatus}, {label13, txtNumOfAllowances}});
    federal->addWidget(ckTwoJobs, 3, 0, 1, 2);
    addRows(federal, 4,
            {{lbStep3, numStep3},
             {lbStep4a, numStep4a},
             {lbStep4b, numStep4b},
             {caption(tr("Additional Withholding ($ per check)"), federalBox), txtFedIncomeTaxAdditional}});
    federal->addWidget(helpButton(this, "btnHelpFuta", tr("Federal unemployment tax help"), &EmployeePage3::h1_Clicked),
                       0, 2);
    layout->addWidget(federalBox);

    // Kept as a member so that the whole group can be hidden at once for a state that asks for
    // nothing.
    stateBox = named<QGroupBox>("stateWithholdingBox", tr("State Withholding"), this);
    auto *state = new QGridLayout(stateBox);
    lblMaritalStatusState = named<QLabel>("lblMaritalStatusState", tr("State Filing Status"), stateBox);
    cboMaritalStatusState = named<QComboBox>("cboMaritalStatusState", stateBox);
    lblResidentStatusState = named<QLabel>("lblResidentStatusState", tr("Resident Status"), stateBox);
    cboResidentStatusState = named<QComboBox>("cboResidentStatusState", stateBox);
    // The dashes stand until showWithholdingSetup supplies the caption, since what this count
    // means depends on the state.
    lblNumofAllowancesState = named<QLabel>("lblNumofAllowancesState", QStringLiteral("---"), stateBox);
    txtNumofAllowanceState = named<QLineEdit>("txtNumofAllowanceState", stateBox);
    lblNumofAllowancesState1 = named<QLabel>("lblNumofAllowancesState1", QStringLiteral("---"), stateBox);
    txtNumofAllowanceState1 = named<QLineEdit>("txtNumofAllowanceState1", stateBox);
    lblNumofAllowancesState3 = named<QLabel>("lblNumofAllowancesState3", tr("Third allowances"), stateBox);
    txtNumofAllowancesState3 = named<QLineEdit>("txtNumofAllowancesState3", stateBox);
    lblStateTaxPctFedTax = named<QLabel>("lblStateTaxPctFedTax", tr("Percent of Federal Tax"), stateBox);
    txtStateTaxPctFedTax = named<QLineEdit>("txtStateTaxPctFedTax", stateBox);
    lblStateIncomeTaxAdditional
        = named<QLabel>("lblStateIncomeTaxAdditional", tr("Additional Withholding ($ per check)"), stateBox);
    txtStateIncomeTaxAdditional = named<QLineEdit>("txtStateIncomeTaxAdditional", stateBox);
    txtStateIncomeTaxAdditional->setAccessibleName(tr("State additional withholding ($ per check)"));
    lblEmpCounty = named<QLabel>("lblEmpCounty", tr("County"), stateBox);
    cboEmploymentCounty = named<QComboBox>("cboEmploymentCounty", stateBox);
    // The order here is the order on screen. A grid layout gives hidden widgets no room, so the
    // rows a state does not ask for close up and the others move together.
    addRows(state, 0,
            {{lblMaritalStatusState, cboMaritalStatusState},
             {lblResidentStatusState, cboResidentStatusState},
             {lblNumofAllowancesState, txtNumofAllowanceState},
             {lblNumofAllowancesState1, txtNumofAllowanceState1},
             {lblNumofAllowancesState3, txtNumofAllowancesState3},
             {lblStateTaxPctFedTax, txtStateTaxPctFedTax},
             {lblStateIncomeTaxAdditional, txtStateIncomeTaxAdditional},
             {lblEmpCounty, cboEmploymentCounty}});
    state->addWidget(helpButton(this, "btnHelpSuta", tr("State unemployment tax help"), &EmployeePage3::h2_Clicked), 0,
                     2);
    layout->addWidget(stateBox);
    layout->addStretch(1);
    // Each box's help button is read on its first row, before the rows below.
    OutletControls::tabInLayoutOrder(*layout);
}

// One formatter can serve several fields: the four counts share one, the two dollar amounts
// another, and the percentage has its own. The page owns all three.
void EmployeePage3::attachFormatters()
{
    OnlyDoubleFormatter *counts = formatter(this, 0);
    for (QLineEdit *field :
         {txtNumOfAllowances, txtNumofAllowanceState, txtNumofAllowanceState1, txtNumofAllowancesState3})
        attachFormatter(field, counts);
    OnlyDoubleFormatter *amounts = formatter(this, 2);
    for (QLineEdit *field : {txtFedIncomeTaxAdditional, txtStateIncomeTaxAdditional})
        attachFormatter(field, amounts);
    attachFormatter(txtStateTaxPctFedTax, formatter(this, 5));
}

// Disabling leaves the text in place: what was entered for one form stays in its fields after a
// switch to the other. The chosen form, not the content of the fields, tells which set applies.
void EmployeePage3::updateW4Fields()
{
    // Just this one button is read. Whenever it is off, the later form counts as chosen, even if
    // neither button is checked.
    const bool old = rdo2019W4->isChecked();
    for (QWidget *control : std::initializer_list<QWidget *>{txtNumOfAllowances, label13})
        control->setEnabled(old);
    for (QWidget *control :
         std::initializer_list<QWidget *>{ckTwoJobs, numStep3, lbStep3, lbStep4a, lbStep4b, numStep4a, numStep4b})
        control->setEnabled(!old);
}

void EmployeePage3::checkChanged()
{
    updateW4Fields();
}

// Can be called again for another state: each row it governs is either shown or hidden anew, so
// the layout of the previous state does not linger. A list that is refilled loses its selection,
// so a saved filing status or county has to be selected after this call, not before.
void EmployeePage3::showWithholdingSetup(const WithholdingSetup &setup)
{
    // A hidden box hides everything inside it, whatever the flags of the single rows; those flags
    // take effect once the box is visible.
    stateBox->setVisible(setup.asksAnything());
    setShown({lblNumofAllowancesState3, txtNumofAllowancesState3}, setup.allowances3);
    setShown({cboEmploymentCounty, lblEmpCounty}, setup.county);
    setShown({txtNumofAllowanceState, lblNumofAllowancesState}, setup.allowances1);
    setShown({txtNumofAllowanceState1, lblNumofAllowancesState1}, setup.allowances2);
    setShown({txtStateTaxPctFedTax, lblStateTaxPctFedTax}, setup.percentOfFederal);
    setShown({txtStateIncomeTaxAdditional, lblStateIncomeTaxAdditional}, setup.extraStateTax);

    setShown({lblMaritalStatusState, cboMaritalStatusState}, setup.filingStatusOffered);
    // Clearing first keeps the new statuses from being added after the old ones, and the first new
    // one becomes current. When no status is offered, the hidden pop-up keeps its former items and
    // selection.
    if (setup.filingStatusOffered) {
        cboMaritalStatusState->clear();
        cboMaritalStatusState->addItems(setup.filingStatuses);
    }

    lblNumofAllowancesState->setText(setup.allowances1Caption);
    lblNumofAllowancesState1->setText(setup.allowances2Caption);

    // The county list follows the same pattern as the filing statuses: it is replaced when asked
    // for and otherwise left as it was, out of sight.
    if (setup.county) {
        cboEmploymentCounty->clear();
        cboEmploymentCounty->addItems(setup.counties);
        // The caption is optional: without one the label keeps the text it has, which is "County"
        // when the page is made.
        if (setup.countyCaption)
            lblEmpCounty->setText(*setup.countyCaption);
    }
}

void EmployeePage3::h1_Clicked()
{
    showAlert(QStringLiteral("Federal Unemployment Tax"), QStringLiteral("This is FUTA, employer tax."));
}

void EmployeePage3::h2_Clicked()
{
    showAlert(QStringLiteral("State Unemployment Tax"), QStringLiteral("This SUTA, employer tax."));
}
