#include "forms/940/windows/Form940.h"

#include "forms/940/Form940Lines.h"
#include "forms/940/Form940Pages.h"
#include "forms/FormPrint.h"
#include "platform/WebPages.h"
#include "print/DocumentName.h"
#include "print/PrintCount.h"
#include "print/PrintRun.h"
#include "store/Globals.h"
#include "store/SQLiteDatabase.h"
#include "widgets/Alerts.h"
#include "widgets/NumberField.h"
#include "widgets/OnlyDoubleFormatter.h"
#include "widgets/OutletControls.h"
#include "widgets/ScrollingContent.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

namespace L = Form940Lines;

// The check boxes that change no line: the printing marks them.
const std::pair<const char *, const char *> typeOfReturnBoxes[] = {
    {"checkBox_TypeOfReturn_Amended", "a. Amended"},
    {"checkBox_TypeOfReturn_SuccessorEmployer", "b. Successor employer"},
    {"checkBox_TypeOfReturn_NoPayments", "c. No payments to employees in 2023"},
    {"checkBox_TypeOfReturn_Final", "d. Final: business closed or stopped paying wages"},
};
// The boxes the calculation ticks.
constexpr char multiStateBox[] = "checkBox_part1_1b";
constexpr char fringeBenefitsBox[] = "checkBox_Part2_Exemption_FringeBenefits";
constexpr char dependentCareBox[] = "checkBox_Part2_Exemption_DependentCare";
const std::pair<const char *, const char *> exemptionBoxes[] = {
    {fringeBenefitsBox, "4a Fringe benefits"},
    {"checkBox_Part2_Exemption_GroupTermLifeInsuracne", "4b Group-term life insurance"},
    {"checkBox_Part2_Exemption_Retirement", "4c Retirement/Pension"},
    {dependentCareBox, "4d Dependent care"},
    {"checkBox_Part2_Exemption_Other", "4e Other"},
};
constexpr char line9Box[] = "checkBox_Part3_AllTaxableFUTAExcludedFromStateUnemploymentTax";
constexpr char line10Box[] = "checkBox_Part3_SomeTaxableFUTAExcludedFromStateUnemploymentTax";
constexpr char creditReductionBox[] = "checkBox_part1_2";

QLabel *caption(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

} // namespace

Form940::Form940(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Windows_Form940"));
    setWindowTitle(tr("Form 940"));
    buildWindow();
    viewDidLoad();
}

Form940::~Form940() = default;

// --- Building the window -----------------------------------------------------

QLineEdit *Form940::addLine(QGridLayout *grid, int row, const QString &text, const char *outlet, bool editable,
                            void (Form940::*action)())
{
    auto *field = new QLineEdit(this);
    const QString name = QLatin1String(outlet);
    field->setObjectName(name);
    field->setAccessibleName(text);
    field->setAlignment(Qt::AlignRight);
    field->setEnabled(editable);
    if (editable) {
        attachFormatter(field, m_amounts);
        connect(field, &QLineEdit::editingFinished, this, action);
    }
    m_fields.insert(name, field);
    grid->addWidget(caption(text, this), row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

QCheckBox *Form940::addBox(QGridLayout *grid, int row, int column, const QString &text, const QString &outlet)
{
    auto *box = new QCheckBox(text, this);
    box->setObjectName(outlet);
    m_boxes.insert(outlet, box);
    grid->addWidget(box, row, column);
    return box;
}

void Form940::buildWindow()
{
    // The form's lines scroll on a small screen; the buttons stay in view.
    auto *lines = new QWidget;
    auto *layout = new QVBoxLayout(lines);
    layout->setContentsMargins(0, 0, 0, 0);
    m_amounts = new OnlyDoubleFormatter(this);
    m_amounts->setMaximumFractionDigits(4);
    m_amounts->setMinimumIntegerDigits(1);

    auto *head = new QGridLayout;
    cboYear = new QComboBox(this);
    cboYear->setObjectName(QStringLiteral("cboYear"));
    cboYear->setAccessibleName(tr("Tax year"));
    connect(cboYear, &QComboBox::activated, this, &Form940::cboYearChange);
    head->addWidget(caption(tr("Year"), this), 0, 0);
    head->addWidget(cboYear, 0, 1);
    int row = 1;
    for (const auto &[outlet, text] : typeOfReturnBoxes)
        addBox(head, row++, 0, tr(text), QLatin1String(outlet));
    layout->addLayout(head);

    auto *part1 = new QGroupBox(tr("Part 1: Tell us about your return"), this);
    auto *grid1 = new QGridLayout(part1);
    grid1->addWidget(caption(tr("1a State abbreviation"), this), 0, 0);
    for (const char *letter : {L::stateLetter1, L::stateLetter2}) {
        auto *field = new QLineEdit(this);
        field->setObjectName(QLatin1String(letter));
        field->setAccessibleName(letter == L::stateLetter1 ? tr("1a State abbreviation, first letter")
                                                           : tr("1a State abbreviation, second letter"));
        field->setMaxLength(1);
        field->setMaximumWidth(30);
        m_fields.insert(QLatin1String(letter), field);
        grid1->addWidget(field, 0, letter == L::stateLetter1 ? 1 : 2);
    }
    addBox(grid1, 1, 0, tr("1b Multi-state employer"), QLatin1String(multiStateBox));
    addBox(grid1, 2, 0, tr("2 Paid wages in a state subject to credit reduction"), QLatin1String(creditReductionBox));
    layout->addWidget(part1);

    auto *part2 = new QGroupBox(tr("Part 2: Your FUTA tax before adjustments"), this);
    auto *grid2 = new QGridLayout(part2);
    addLine(grid2, 0, tr("3 Total payments to all employees"), L::line3, false, nullptr);
    addLine(grid2, 1, tr("4 Payments exempt from FUTA tax"), L::line4, true, &Form940::Item4Changed);
    auto *exemptions = new QGridLayout;
    int index = 0;
    for (const auto &[outlet, text] : exemptionBoxes) {
        addBox(exemptions, index / 3, index % 3, tr(text), QLatin1String(outlet));
        ++index;
    }
    grid2->addLayout(exemptions, 2, 0, 1, 2);
    addLine(grid2, 3, tr("5 Payments made to each employee in excess of $7,000"), L::line5, true,
            &Form940::Item4Changed);
    addLine(grid2, 4, tr("6 Subtotal (line 4 + line 5)"), L::line6, false, nullptr);
    addLine(grid2, 5, tr("7 Total taxable FUTA wages (line 3 - line 6)"), L::line7, false, nullptr);
    addLine(grid2, 6, tr("8 FUTA tax before adjustments (line 7 x 0.006)"), L::line8, false, nullptr);
    layout->addWidget(part2);

    auto *part3 = new QGroupBox(tr("Part 3: Determine your adjustments"), this);
    auto *grid3 = new QGridLayout(part3);
    addLine(grid3, 0, tr("9 All taxable FUTA wages excluded from state unemployment tax"), L::line9, false, nullptr);
    addBox(grid3, 0, 2, tr("Excluded"), QLatin1String(line9Box));
    addLine(grid3, 1, tr("10 Some taxable FUTA wages excluded, or state tax paid late"), L::line10, true,
            &Form940::Item10Changed);
    addBox(grid3, 1, 2, tr("Excluded or late"), QLatin1String(line10Box));
    addLine(grid3, 2, tr("11 Credit reduction"), L::line11, true, &Form940::Item10Changed);
    for (const char *box : {line9Box, line10Box})
        connect(m_boxes.value(QLatin1String(box)), &QCheckBox::clicked, this, &Form940::part3Item9);
    layout->addWidget(part3);

    auto *part4 = new QGroupBox(tr("Part 4: Determine your FUTA tax and balance due or overpayment"), this);
    auto *grid4 = new QGridLayout(part4);
    addLine(grid4, 0, tr("12 Total FUTA tax after adjustments"), L::line12, false, nullptr);
    addLine(grid4, 1, tr("13 FUTA tax deposited for the year"), L::line13, true, &Form940::Item10Changed);
    addLine(grid4, 2, tr("14 Balance due"), L::line14, false, nullptr);
    addLine(grid4, 3, tr("15 Overpayment"), L::line15, false, nullptr);
    const char *refundBoxes[][2] = {{"checkBox_Part4_ApplyToNextReturn", "Apply to next return"},
                                    {"checkBox_Part4_SendRefund", "Send a refund"}};
    for (int column = 0; column < 2; ++column) {
        QCheckBox *box = addBox(grid4, 4, column, tr(refundBoxes[column][1]), QLatin1String(refundBoxes[column][0]));
        connect(box, &QCheckBox::clicked, this, &Form940::payOrRefund);
    }
    layout->addWidget(part4);

    auto *part5 = new QGroupBox(tr("Part 5: Report your FUTA tax liability by quarter"), this);
    auto *grid5 = new QGridLayout(part5);
    const char *quarterCaptions[] = {"16a 1st quarter", "16b 2nd quarter", "16c 3rd quarter", "16d 4th quarter"};
    for (int q = 0; q < 4; ++q)
        addLine(grid5, q, tr(quarterCaptions[q]), L::quarterLines[q], true, &Form940::Item16aChanged);
    addLine(grid5, 4, tr("17 Total tax liability for the year"), L::line17, false, nullptr);
    layout->addWidget(part5);

    for (const char *unused : {"ScheduleA", "PaidPreparer"}) {
        auto *field = new QLineEdit(this);
        field->setObjectName(QLatin1String(unused));
        field->setVisible(false);
    }

    QPushButton *help = OutletControls::button(this, QStringLiteral("btnHelp"), tr("Help"), &Form940::help_clicked);
    QPushButton *print = OutletControls::button(this, QStringLiteral("btnPrint"), tr("Print"), &Form940::printForm940);
    QPushButton *closeButton = OutletControls::button(this, QStringLiteral("btnClose"), tr("Close"), &QDialog::close);
    for (QPushButton *button : {help, print, closeButton})
        button->setAutoDefault(false);
    auto *window = new QVBoxLayout(this);
    window->addWidget(new ScrollingContent(lines, this), 1);
    window->addLayout(OutletControls::buttonRow({help}, {print, closeButton}));
}

// --- Loading and recalculating ----------------------------------------------------

void Form940::viewDidLoad()
{
    cboYear->clear();
    cboYear->addItem(QString::number(taxTableYear));
    cboYear->setCurrentIndex(0);
    for (QCheckBox *box : std::as_const(m_boxes))
        box->setChecked(false);
    const QString title = QStringLiteral("Company File Error");
    db = companyFileOrClose(this);
    if (!db)
        return;
    try {
        mdtCompany = CompanyRow::find(*db);
    } catch (const SQLiteError &error) {
        closeWithAlert(this, title, QStringLiteral("The company could not be read: %1").arg(error.message()));
        return;
    }
    if (!mdtCompany) {
        closeWithAlert(this, title, QStringLiteral("The company file has no company row. Set up the company first."));
        return;
    }
    strStateAbbreviation = mdtCompany->text(T101::State);
    calculateForm();
}

void Form940::calculateForm()
{
    strYear = cboYear->currentText();
    readWindow();
    try {
        AllChecks = Form940Figures::yearPaychecks(*db, strYear.toInt());
    } catch (const SQLiteError &error) {
        // No figure from a failed read: the form stays empty.
        AllChecks.clear();
        showAlert(QStringLiteral("Failed!"),
                  QStringLiteral("The paychecks could not be read: %1").arg(error.message()));
    }
    m_figures.calculateForm(AllChecks, strStateAbbreviation);
    const std::pair<const char *, bool> computedBoxes[] = {
        {creditReductionBox, m_figures.paidInCreditReductionState()},
        {multiStateBox, m_figures.line1bBox},
        {fringeBenefitsBox, m_figures.line4aBox},
        {dependentCareBox, m_figures.line4dBox},
    };
    for (const auto &[box, on] : computedBoxes)
        m_boxes.value(QLatin1String(box))->setChecked(on);
    showLines();
}

void Form940::readWindow()
{
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        m_figures.lines.insert(it.key(), it.value()->text());
    m_figures.line9Box = m_boxes.value(QLatin1String(line9Box))->isChecked();
    m_figures.line10Box = m_boxes.value(QLatin1String(line10Box))->isChecked();
}

void Form940::showLines()
{
    for (auto it = m_figures.lines.cbegin(); it != m_figures.lines.cend(); ++it) {
        if (QLineEdit *field = m_fields.value(it.key()))
            field->setText(it.value());
    }
}

template <typename Step> void Form940::recalculate(Step step)
{
    readWindow();
    (m_figures.*step)();
    showLines();
}

void Form940::cboYearChange()
{
    calculateForm();
}

void Form940::Item4Changed()
{
    recalculate(&Form940Figures::recalculateFromLine4);
}

void Form940::part3Item9()
{
    recalculate(&Form940Figures::applyPart3Boxes);
}

void Form940::Item10Changed()
{
    recalculate(&Form940Figures::calculatePart4And5);
}

void Form940::Item16aChanged()
{
    recalculate(&Form940Figures::sumLine17);
}

void Form940::payOrRefund()
{ }

void Form940::help_clicked()
{
    openWebPage(
        WebPages::address(QStringLiteral("/payroll-software/print-940-form.asp"), QStringLiteral("s=BrindlewayMAC")));
}

// --- Printing ------------------------------------------------------------------

QString Form940::printRefusal() const
{
    // Compared in cents: single precision would take two amounts a cent apart for one.
    const FormCents::Cents line17 = FormCents::fromText(m_fields.value(QLatin1String(L::line17))->text());
    const FormCents::Cents line12 = FormCents::fromText(m_fields.value(QLatin1String(L::line12))->text());
    if (line17 > 0 && line17 != line12)
        return QStringLiteral(
            "Total tax liability for the year (line 17) must equal Total FUTA tax after adjustments (line 12).");
    if (AllChecks.empty())
        return QStringLiteral("There is no paycheck in %1, so there is no return to print.").arg(strYear);
    if (FormPrint::einDigits(mdtCompany ? mdtCompany->text(T101::EIN) : QString()).isEmpty())
        return QStringLiteral("The company's employer identification number (EIN) must have nine digits. Enter it on "
                              "the company page, then print again.");
    return {};
}

Form940PrintData Form940::printData() const
{
    Form940PrintData form;
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        form.lines.insert(it.key(), it.value()->text());
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (it.value()->checkState() == Qt::Checked)
            form.marks.insert(it.key());
    }
    const auto company = [this](T101::Column column) { return mdtCompany ? mdtCompany->text(column) : QString(); };
    form.companyName = company(T101::CompanyName);
    form.ein = company(T101::EIN);
    form.tradeName = company(T101::TradeName);
    form.address1 = company(T101::Address1);
    form.address2 = company(T101::Address2);
    form.city = company(T101::City);
    form.state = company(T101::State);
    form.zipCode = company(T101::ZipCode);
    for (const char *key : {"PName", "FName", "Address", "City", "State", "PTIN", "EIN", "Phone", "Zip"})
        form.preparer.insert(QLatin1String(key), prefs.getValue(QLatin1String(key)));
    return form;
}

void Form940::printForm940()
{
    if (const QString refusal = printRefusal(); !refusal.isEmpty()) {
        showAlert(QStringLiteral("Warning"), refusal);
        return;
    }
    const Form940PrintData form = printData();
    const bool printed = PrintRun::run(this, DocumentName::ofYear(QStringLiteral("Form 940"), strYear.toInt()),
                                       [&form](const PrintInfo &info) { return Form940Pages::make(form, info); });
    printRanWithSender(printed);
}

void Form940::printRanWithSender(bool lastPagePrinted)
{
    PrintCount::countPrint(lastPagePrinted);
}
