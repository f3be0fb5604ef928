/*
 * Lays out the pay, W-2 box 13 and deduction inputs and fits the optional rows to the current
 * company. The constructor creates the widgets, gives the number fields a shared formatter, reads
 * the company's setup, shows or hides rows by it, and then sets the starting values. Deductions
 * are tied together by index: the outlet names, the widget rows and the setup's rows must keep the
 * same order. The salaried box decides whether the yearly salary can be edited, both at the start
 * and after a click.
 */
#include "employees/windows/EmployeePage2.h"

#include "employees/PayPageSetup.h"
#include "employees/windows/FormControls.h"
#include "platform/Console.h"
#include "store/CompanyConnections.h"
#include "store/SQLiteError.h"
#include "widgets/Alerts.h"
#include "widgets/NumberField.h"
#include "widgets/OnlyDoubleFormatter.h"
#include "widgets/OutletControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The outlets of each deduction row: caption, dollar mark, amount, percent mark.
constexpr std::array<std::array<const char *, 4>, 7> deductionOutlets{{
    {"lbHealthIns", "dHI", "tHI", "pHI"},
    {"lbLifeIns", "dLI", "tLI", "pLI"},
    {"lb401K", "d401k", "t401k", "p401k"},
    {"lbSimplyIRA", "dSimpleIRA", "tSimplyIRA", "pSimplyIRA"},
    {"lbCD1", "d1", "tCD1", "p1"},
    {"lbCD2", "d2", "tCD2", "p2"},
    {"lbCD3", "d3", "tCD3", "p3"},
}};

} // namespace

EmployeePage2::EmployeePage2(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Id_View_Page2"));
    buildForm();

    // One formatter serves all twelve number fields, with up to five fraction digits and at least
    // one integer digit. The page is its parent, so it lasts as long as the fields do.
    auto *numbers = new OnlyDoubleFormatter(this);
    numbers->setMaximumFractionDigits(5);
    numbers->setMinimumIntegerDigits(1);
    for (QLineEdit *field : numericFields())
        attachFormatter(field, numbers);

    // Without the company's tables every optional row stays hidden.
    PayPageSetup setup = PayPageSetup::fromTables({}, {});
    // A database error is printed and goes no further: the assignment has not taken place, so
    // setup still holds the fallback made from empty tables, and the page opens without the
    // optional rows.
    try {
        setup = PayPageSetup::read(*CompanyConnections::current());
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
    }
    applySetup(setup);

    // setChecked does not emit clicked, so ckSalary_Clicked does not run here and the next call
    // has to disable the yearly salary.
    chkSalary->setChecked(false);
    enableSalaryFields();
    // Hidden rows get a zero as well, so their fields hold a number and not an empty text.
    for (QLineEdit *field : numericFields())
        field->setText(QStringLiteral("0"));
    for (QCheckBox *box : {ckStatutory, ckRetirement, ckThirdPart})
        box->setChecked(false);
}

void EmployeePage2::buildForm()
{
    auto *layout = new QVBoxLayout(this);

    auto *payBox = new QGroupBox(tr("Payment"), this);
    auto *pay = new QGridLayout(payBox);
    chkSalary = named<QCheckBox>("chkSalary", tr("Salaried"), payBox);
    lbYearlySalary = named<QLabel>("lbYearlySalary", tr("Yearly Salary: $"), payBox);
    txtSalaryAnnual = named<QLineEdit>("txtSalaryAnnual", payBox);
    btnHelpSalary = helpButton(this, "btnHelpSalary", tr("Yearly salary help"), &EmployeePage2::h2_Clicked);
    txtPayHourly = named<QLineEdit>("txtPayHourly", payBox);
    lbOT = named<QLabel>("lbOT", payBox);
    txtOvertime = named<QLineEdit>("txtOvertime", payBox);
    lbSick = named<QLabel>("lbSick", payBox);
    txtSick = named<QLineEdit>("txtSick", payBox);
    lbVacation = named<QLabel>("lbVacation", payBox);
    txtVacation = named<QLineEdit>("txtVacation", payBox);
    pay->addWidget(chkSalary, 0, 0, 1, 2);
    // The salaried box fills row 0, so these pairs take rows 1 to 5. The help buttons below rely
    // on that: row 1 is the yearly salary and row 2 the hourly pay.
    addRows(pay, 1,
            {{lbYearlySalary, txtSalaryAnnual},
             {caption(tr("Hourly Pay: $"), payBox), txtPayHourly},
             {lbOT, txtOvertime},
             {lbSick, txtSick},
             {lbVacation, txtVacation}});
    pay->addWidget(btnHelpSalary, 1, 2);
    pay->addWidget(helpButton(this, "btnHelpRates", tr("Payment setup help"), &EmployeePage2::h1_Clicked), 2, 2);
    // Each help button is read beside its row, before the next row's field.
    OutletControls::tabInLayoutOrder(*pay);
    connect(chkSalary, &QCheckBox::clicked, this, &EmployeePage2::ckSalary_Clicked);
    layout->addWidget(payBox);

    auto *w2Box = new QGroupBox(tr("W-2 Box 13"), this);
    auto *w2 = new QHBoxLayout(w2Box);
    ckStatutory = named<QCheckBox>("ckStatutory", tr("Statutory employee"), w2Box);
    ckRetirement = named<QCheckBox>("ckRetirement", tr("Retirement plan"), w2Box);
    ckThirdPart = named<QCheckBox>("ckThirdPart", tr("Third-party sick pay"), w2Box);
    for (QCheckBox *box : {ckStatutory, ckRetirement, ckThirdPart})
        w2->addWidget(box);
    layout->addWidget(w2Box);

    auto *deductionBox = new QGroupBox(tr("Deductions"), this);
    auto *grid = new QGridLayout(deductionBox);
    // Index i picks the names, the widgets and the grid row alike. For i = 2 the names start with
    // lb401K, the widgets go into deductions[2] and the line lands on grid row 2. Both marks are
    // created for each line, and applySetup decides which of them shows.
    for (std::size_t i = 0; i < deductions.size(); ++i) {
        const auto &names = deductionOutlets[i];
        DeductionRow &line = deductions[i];
        // The caption has no text until applySetup gives it the one from the company's setup.
        line.caption = named<QLabel>(names[0], deductionBox);
        line.dollar = named<QLabel>(names[1], QStringLiteral("$"), deductionBox);
        line.amount = named<QLineEdit>(names[2], deductionBox);
        line.percent = named<QLabel>(names[3], QStringLiteral("%"), deductionBox);
        const int gridRow = int(i);
        grid->addWidget(line.caption, gridRow, 0);
        grid->addWidget(line.dollar, gridRow, 1);
        grid->addWidget(line.amount, gridRow, 2);
        grid->addWidget(line.percent, gridRow, 3);
    }
    grid->addWidget(helpButton(this, "btnHelpDeductions", tr("Deduction help"), &EmployeePage2::h3_Clicked), 0, 4);
    layout->addWidget(deductionBox);
    layout->addStretch(1);
}

// Five pay fields and seven deduction amounts make up the twelve. The pointers are copied at the
// time of the call, so a call before buildForm would return nulls. A new number field has to be
// listed here, and the array size raised, to get the formatter and the starting zero.
std::array<QLineEdit *, 12> EmployeePage2::numericFields() const
{
    return {txtSalaryAnnual,      txtPayHourly,         txtOvertime,          txtSick,
            txtVacation,          deductions[0].amount, deductions[1].amount, deductions[2].amount,
            deductions[3].amount, deductions[4].amount, deductions[5].amount, deductions[6].amount};
}

// Sets captions and visibility of the optional rows; the yearly salary and hourly pay rows are not
// touched. Amounts are left alone too, so hiding a row does not clear what its field holds.
void EmployeePage2::applySetup(const PayPageSetup &setup)
{
    // The first member of each pair is a reference into setup, so the rows are not copied and this
    // table must not outlive the argument.
    const std::pair<const PayPageSetup::RateRow &, std::pair<QLabel *, QLineEdit *>> rates[] = {
        {setup.overtime, {lbOT, txtOvertime}},
        {setup.sick, {lbSick, txtSick}},
        {setup.vacation, {lbVacation, txtVacation}},
    };
    for (const auto &[rate, controls] : rates) {
        controls.first->setText(rate.caption);
        controls.first->setVisible(rate.shown);
        controls.second->setVisible(rate.shown);
    }
    for (std::size_t i = 0; i < deductions.size(); ++i) {
        const PayPageSetup::DeductionRow &deduction = setup.deductions[i];
        const DeductionRow &line = deductions[i];
        line.caption->setText(deduction.caption);
        line.caption->setVisible(deduction.shown);
        line.amount->setVisible(deduction.shown);
        // At most one mark shows: a shown percent deduction has the percent sign, a shown dollar
        // deduction the dollar sign, and a hidden deduction neither.
        line.dollar->setVisible(deduction.shown && !deduction.percent);
        line.percent->setVisible(deduction.shown && deduction.percent);
    }
}

// Code that sets chkSalary itself must call this afterwards, because setChecked does not reach the
// click handler. Disabling keeps the text, so a yearly salary already entered is still in the
// field when the box is off.
void EmployeePage2::enableSalaryFields()
{
    const bool salaried = chkSalary->isChecked();
    for (QWidget *control : std::initializer_list<QWidget *>{lbYearlySalary, btnHelpSalary, txtSalaryAnnual})
        control->setEnabled(salaried);
}

void EmployeePage2::ckSalary_Clicked()
{
    enableSalaryFields();
}

void EmployeePage2::h1_Clicked()
{
    // The rows are set up once, in the constructor, so a wage kind changed while this page is open
    // appears only in a page made later.
    showAlert(QStringLiteral("Payment Setup Help"),
              QStringLiteral("You can edit/hide the payment items by clicking left menu 'Company Setting->Wage Setup'. "
                             "You need to close this form first."));
}

void EmployeePage2::h2_Clicked()
{
    showAlert(QStringLiteral("Yearly Salary Help"),
              QStringLiteral("This is employee's yearly income. For example: if this employee gets $2,000 each month. "
                             "You should enter $24,000 ($2,000 x 12 = $24,000) here."));
}

void EmployeePage2::h3_Clicked()
{
    showAlert(QStringLiteral("Deduction Help"),
              QStringLiteral("You can add/edit/hide the deduction items by clicking left menu 'Company "
                             "Settings->Deduction'. You need to close this form first."));
}
