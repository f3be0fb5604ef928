#include "forms/941/windows/Form941.h"

#include "forms/941/Form941Calculation.h"
#include "forms/941/Form941Pages.h"
#include "forms/941/Form941SavedLines.h"
#include "forms/941/windows/Form941Adjustments.h"
#include "forms/941/windows/Form941Controls.h"
#include "forms/941/windows/Form941LineEditor.h"
#include "forms/941/windows/Form941Print.h"
#include "platform/Storyboard.h"
#include "platform/WebPages.h"
#include "print/DocumentName.h"
#include "print/PrintCount.h"
#include "print/PrintRun.h"
#include "store/Globals.h"
#include "store/Preferences.h"
#include "store/SQLiteDatabase.h"
#include "widgets/Alerts.h"
#include "widgets/NumberField.h"
#include "widgets/OnlyDoubleFormatter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <array>

namespace {

using FormCents::text;

const QString mainStoryboard = QStringLiteral("Main");

// The window's fields that show a line of the return, and the line.
struct ShownLine {
    const char *outlet;
    QString Form941Return::*line;
};

// Lines 7 to 9 together and the months of line 16 are shown from other members.
constexpr ShownLine shownLines[] = {
    {"numericTextBox_NumberOfEmployees", &Form941Return::employees},
    {"numericTextBox_Wages", &Form941Return::wages},
    {"numericTextBox_TotalIncomeTax", &Form941Return::incomeTax},
    {"numericTextBox_TaxableSocialSecurityWages", &Form941Return::socialSecurityWages},
    {"numericTextBox_SocialSecurityTax", &Form941Return::socialSecurityTax},
    {"num_5a1col1", &Form941Return::sickLeaveWages},
    {"num_5a1", &Form941Return::sickLeaveTax},
    {"num_5a2col1", &Form941Return::familyLeaveWages},
    {"num_5a2", &Form941Return::familyLeaveTax},
    {"numericTextBox_TaxableSocialSecurityTips", &Form941Return::tips},
    {"numericTextBox_SocialSecurityTipsTax", &Form941Return::tipsTax},
    {"numericTextBox_TaxableMedicareWages", &Form941Return::medicareWages},
    {"numericTextBox_MedicareTax", &Form941Return::medicareTax},
    {"numericTextBox_AdditionalWages", &Form941Return::additionalMedicareWages},
    {"numericTextBox_AddionalTax", &Form941Return::additionalMedicareTax},
    {"numericTextBox_TotalSocialSecurityAndMedicareTax", &Form941Return::line5e},
    {"numericTextBox_5f", &Form941Return::line5f},
    {"numericTextBox_TotalTaxesBeforeAdjustments", &Form941Return::line6},
    {"numericTextBox_TotalTaxesAfterAdjustments", &Form941Return::line10},
    {"numericTextBox_QualifiedTaxCredit", &Form941Return::line11g},
    {"numericTextBox_TotalTaxAfterAdjustmentsAndCredit", &Form941Return::line12},
    {"numericTextBox_TotalDepositsForThisQuarter", &Form941Return::line13g},
    {"numericTextBox_BalanceDue", &Form941Return::line14},
    {"numericTextBox_Overpayment", &Form941Return::line15},
};

const std::array<const char *, 3> monthFields{"numericTextBox_TaxLiabilityMonth1", "numericTextBox_TaxLiabilityMonth2",
                                              "numericTextBox_TaxLiabilityMonth3"};

// The values the user enters, shown on the toolkit's green.
const QString enteredStyle = QStringLiteral("background-color: rgb(52, 199, 89);");

bool isEntered(const QString &outlet)
{
    return outlet == QLatin1String("numericTextBox_NumberOfEmployees") || outlet == QLatin1String("numericTextBox_5f")
        || outlet == QLatin1String("num_5a1col1") || outlet == QLatin1String("num_5a2col1");
}

QString dayText(const QDate &day)
{
    return QStringLiteral("%1/%2/%3").arg(day.month()).arg(day.day()).arg(day.year());
}

} // namespace

Form941::Form941(QWidget *parent)
    : Form941Window(QStringLiteral("Id_Windows_941"), tr("Form 941: Employer's Quarterly Federal Tax Return"), parent)
{
    buildForm();
    wireEntries();
}

Form941::~Form941() = default;

QLineEdit *Form941::outlet(const char *name) const
{
    return m_fields.value(QLatin1String(name));
}

QLineEdit *Form941::addLine(const QString &caption, const char *column1, const char *column2)
{
    QGridLayout *grid = m_lines;
    const int row = grid->rowCount();
    auto *label = new QLabel(caption, grid->parentWidget());
    label->setWordWrap(true);
    grid->addWidget(label, row, 0);
    QLineEdit *last = nullptr;
    for (const auto &[name, column] : {std::pair{column1, 1}, std::pair{column2, 2}}) {
        if (!name)
            continue;
        const QString outletName = QLatin1String(name);
        last = Form941Controls::field(grid->parentWidget(), outletName, isEntered(outletName));
        if (isEntered(outletName))
            last->setStyleSheet(enteredStyle);
        m_fields.insert(outletName, last);
        grid->addWidget(last, row, column);
    }
    // A line of two amounts: the second is named by the line and its column.
    if (column1 && column2)
        last->setAccessibleName(caption + tr(", column 2"));
    return last;
}

void Form941::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    auto *period = new QHBoxLayout;
    cboYear = new QComboBox(this);
    cboYear->setObjectName(QStringLiteral("cboYear"));
    cboYear->addItem(QString::number(taxTableYear));
    cboQuarter = new QComboBox(this);
    cboQuarter->setObjectName(QStringLiteral("cboQuarter"));
    cboQuarter->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    period->addWidget(new QLabel(tr("Year"), this));
    period->addWidget(cboYear);
    period->addWidget(new QLabel(tr("Quarter"), this));
    period->addWidget(cboQuarter);
    period->addStretch();
    layout->addLayout(period);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    // Tab goes to the lines' fields, and the area scrolls to the one it reaches.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setMinimumSize(820, 560);
    auto *lines = new QWidget(scroll);
    lines->setObjectName(QStringLiteral("lines"));
    auto *grid = new QGridLayout(lines);
    grid->setColumnStretch(0, 1);
    m_lines = grid;
    grid->addWidget(new QLabel(tr("Column 1"), lines), 0, 1);
    grid->addWidget(new QLabel(tr("Column 2"), lines), 0, 2);
    scroll->setWidget(lines);
    layout->addWidget(scroll);

    const auto link = [this, grid](int row, const char *name, const QString &text, void (Form941::*action)()) {
        grid->addWidget(OutletControls::link(this, QLatin1String(name), text, action), row, 3);
    };
    const auto box = [grid](const char *name, const QString &caption) {
        auto *control = new QCheckBox(caption, grid->parentWidget());
        control->setObjectName(QLatin1String(name));
        return control;
    };
    const auto boxRow = [grid](std::initializer_list<QCheckBox *> boxes) {
        auto *row = new QHBoxLayout;
        for (QCheckBox *control : boxes)
            row->addWidget(control);
        row->addStretch();
        grid->addLayout(row, grid->rowCount(), 0, 1, 3);
    };

    addLine(tr("1 Number of employees who received wages, tips, or other compensation for the pay period "
               "including the 12th of the quarter's third month"),
            "numericTextBox_NumberOfEmployees", nullptr);
    addLine(tr("2 Wages, tips, and other compensation"), "numericTextBox_Wages", nullptr);
    addLine(tr("3 Federal income tax withheld from wages, tips, and other compensation"),
            "numericTextBox_TotalIncomeTax", nullptr);
    checkBox_NoWagesSubjectToSocialSecurityOrMedicare
        = box("checkBox_NoWagesSubjectToSocialSecurityOrMedicare",
              tr("4 No wages, tips, and other compensation are subject to social security or Medicare tax"));
    boxRow({checkBox_NoWagesSubjectToSocialSecurityOrMedicare});
    checkBox_NoWagesSubjectToSocialSecurityOrMedicare->setEnabled(false);
    addLine(tr("5a Taxable social security wages (× 0.124)"), "numericTextBox_TaxableSocialSecurityWages",
            "numericTextBox_SocialSecurityTax");
    addLine(tr("5a(i) Qualified sick leave wages (× 0.062)"), "num_5a1col1", "num_5a1");
    addLine(tr("5a(ii) Qualified family leave wages (× 0.062)"), "num_5a2col1", "num_5a2");
    addLine(tr("5b Taxable social security tips (× 0.124)"), "numericTextBox_TaxableSocialSecurityTips",
            "numericTextBox_SocialSecurityTipsTax");
    addLine(tr("5c Taxable Medicare wages & tips (× 0.029)"), "numericTextBox_TaxableMedicareWages",
            "numericTextBox_MedicareTax");
    addLine(tr("5d Taxable wages & tips subject to Additional Medicare Tax withholding (× 0.009)"),
            "numericTextBox_AdditionalWages", "numericTextBox_AddionalTax");
    addLine(tr("5e Total social security and Medicare taxes"), nullptr,
            "numericTextBox_TotalSocialSecurityAndMedicareTax");
    addLine(tr("5f Section 3121(q) Notice and Demand: tax due on unreported tips"), nullptr, "numericTextBox_5f");
    addLine(tr("6 Total taxes before adjustments"), nullptr, "numericTextBox_TotalTaxesBeforeAdjustments");
    addLine(tr("7 to 9 Current quarter's adjustments (fractions of cents, sick pay, tips and group-term life "
               "insurance)"),
            nullptr, "numericTextBox_TotalAdjustments");
    link(grid->rowCount() - 1, "btnEditAdjustment", tr("Edit adjustments"), &Form941::editAdjustment_Clicked);
    addLine(tr("10 Total taxes after adjustments"), nullptr, "numericTextBox_TotalTaxesAfterAdjustments");
    addLine(tr("11g Total nonrefundable credits"), nullptr, "numericTextBox_QualifiedTaxCredit");
    link(grid->rowCount() - 1, "txt11Credit", tr("Edit line 11"), &Form941::edit11credit_Clicked);
    addLine(tr("12 Total taxes after adjustments and nonrefundable credits"), nullptr,
            "numericTextBox_TotalTaxAfterAdjustmentsAndCredit");
    addLine(tr("13g Total deposits and refundable credits"), nullptr, "numericTextBox_TotalDepositsForThisQuarter");
    link(grid->rowCount() - 1, "txt13Deposit", tr("Edit line 13"), &Form941::edit13deposit_Clicked);
    addLine(tr("14 Balance due"), nullptr, "numericTextBox_BalanceDue");
    addLine(tr("15 Overpayment"), nullptr, "numericTextBox_Overpayment");
    checkBox_ApplyToNextReturn = box("checkBox_ApplyToNextReturn", tr("Apply to next return"));
    checkBox_SendRefund = box("checkBox_SendRefund", tr("Send a refund"));
    boxRow({checkBox_ApplyToNextReturn, checkBox_SendRefund});
    for (QCheckBox *entered : {checkBox_ApplyToNextReturn, checkBox_SendRefund})
        entered->setStyleSheet(enteredStyle);

    checkBox_Line10IsLessThan2500 = box("checkBox_Line10IsLessThan2500",
                                        tr("16 Line 12 is less than 2,500 and no 100,000 next-day deposit "
                                           "obligation arose this quarter"));
    boxRow({checkBox_Line10IsLessThan2500});
    checkBox_YouWereMonthlyDepositor = box("checkBox_YouWereMonthlyDepositor",
                                           tr("16 You were a monthly schedule depositor for the entire quarter"));
    boxRow({checkBox_YouWereMonthlyDepositor});
    for (size_t month = 0; month < monthFields.size(); ++month)
        addLine(tr("Tax liability: month %1").arg(month + 1), monthFields[month], nullptr);
    addLine(tr("Total liability for the quarter"), "numericTextBox_TaxLiabilityMonthsTotal", nullptr);
    checkBox_YouWereSemiWeeklyDepositor = box("checkBox_YouWereSemiWeeklyDepositor",
                                              tr("16 You were a semiweekly schedule depositor for any part of this "
                                                 "quarter (Schedule B)"));
    boxRow({checkBox_YouWereSemiWeeklyDepositor});
    m_depositBoxes = new QButtonGroup(this);
    m_depositBoxes->setExclusive(true);
    m_depositBoxes->addButton(checkBox_Line10IsLessThan2500, int(DepositSchedule::LessThan2500));
    m_depositBoxes->addButton(checkBox_YouWereMonthlyDepositor, int(DepositSchedule::Monthly));
    m_depositBoxes->addButton(checkBox_YouWereSemiWeeklyDepositor, int(DepositSchedule::Semiweekly));

    lbDepositNote = new QLabel(lines);
    lbDepositNote->setObjectName(QStringLiteral("lbDepositNote"));
    lbDepositNote->setWordWrap(true);
    grid->addWidget(lbDepositNote, grid->rowCount(), 0, 1, 4);
    lbCheckNote = new QLabel(lines);
    lbCheckNote->setObjectName(QStringLiteral("lbCheckNote"));
    lbCheckNote->setWordWrap(true);
    grid->addWidget(lbCheckNote, grid->rowCount(), 0, 1, 4);

    auto *links = new QHBoxLayout;
    links->addWidget(OutletControls::link(this, QStringLiteral("txtModifyPart3"), tr("Part 3: your business"),
                                          &Form941::modifyPart3_Clicked));
    links->addWidget(OutletControls::link(this, QStringLiteral("btnThirdParty"), tr("Part 4: third-party designee"),
                                          &Form941::editThirdParty_Clicked));
    links->addWidget(
        OutletControls::link(this, QStringLiteral("btnSign"), tr("Part 5: sign"), &Form941::editSign_Clicked));
    links->addWidget(OutletControls::link(this, QStringLiteral("btnPaidPreparer"), tr("Paid preparer"),
                                          &Form941::editPrepare_Clicked));
    links->addStretch();
    layout->addLayout(links);

    QPushButton *help = Form941Controls::button(this, QStringLiteral("btnHelp"), tr("Help"), &Form941::help_Clicked);
    QPushButton *print
        = Form941Controls::button(this, QStringLiteral("btnPrint"), tr("Print"), &Form941::print_Clicked);
    QPushButton *closeButton = Form941Controls::button(this, QStringLiteral("btnClose"), tr("Close"), &QDialog::reject);
    layout->addLayout(OutletControls::buttonRow({help}, {print, closeButton}));
}

void Form941::wireEntries()
{
    auto *whole = new OnlyDoubleFormatter(this);
    whole->setMaximumFractionDigits(0);
    whole->setMinimumIntegerDigits(1);
    attachFormatter(outlet("numericTextBox_NumberOfEmployees"), whole);
    OnlyDoubleFormatter *amounts = Form941Controls::amountFormatter(this);
    for (const char *name : {"numericTextBox_5f", "num_5a1col1", "num_5a2col1"})
        attachFormatter(outlet(name), amounts);

    connect(outlet("numericTextBox_NumberOfEmployees"), &QLineEdit::textEdited, this,
            [this] { m_employeesTyped = true; });
    // A typed line is stored and the return recomputed when its editing ends.
    const std::pair<const char *, void (Form941::*)()> entries[] = {{"num_5a1col1", &Form941::textChanged},
                                                                    {"num_5a2col1", &Form941::textChanged},
                                                                    {"numericTextBox_5f", &Form941::box5fChanged}};
    for (const auto &[name, action] : entries) {
        QLineEdit *field = outlet(name);
        connect(field, &QLineEdit::editingFinished, this, [this, field, action = action] {
            if (!field->isModified())
                return;
            field->setModified(false);
            (this->*action)();
        });
    }
    for (QCheckBox *box : {checkBox_ApplyToNextReturn, checkBox_SendRefund})
        connect(box, &QCheckBox::clicked, this, [this, box] { refundChosen(box); });
    connect(m_depositBoxes, &QButtonGroup::buttonClicked, this, &Form941::depositChosen);
}

void Form941::viewDidAppear()
{
    try {
        mdtCompany = Form941Company::load(*db);
    } catch (const SQLiteError &error) {
        Form941Controls::showFailure(QStringLiteral("The company"), error);
    }
    if (!mdtCompany) {
        closeWithAlert(
            this, QStringLiteral("No Company Information"),
            QStringLiteral("The company file holds no company information (name, EIN and address), which the "
                           "return needs. Enter it in the company setup, then open Form 941 again."));
        return;
    }
    calculate941();
    connect(cboYear, &QComboBox::currentIndexChanged, this, &Form941::cboYearChange);
    connect(cboQuarter, &QComboBox::currentIndexChanged, this, &Form941::cboQuarterChange);
}

void Form941::calculate941()
{
    strYear = cboYear->currentText();
    strQuarter = cboQuarter->currentText();
    const std::optional<Form941Period> period = Form941Period::from(strYear, strQuarter);
    if (!db || !mdtCompany || !period)
        return;
    try {
        const Form941Calculation::Result result = Form941Calculation::run(*db, *period, mdtCompany->state);
        m_figures = result.figures;
        showFigures();
        if (result.storeFailure)
            Form941Controls::showNotice(*result.storeFailure);
    } catch (const SQLiteError &error) {
        Form941Controls::showFailure(QStringLiteral("The return of the quarter"), error);
    }
}

void Form941::showFigures()
{
    const Form941Return shown = Form941Return::from(*m_figures, *mdtCompany);
    for (const ShownLine &line : shownLines) {
        if (line.line == &Form941Return::employees && m_employeesTyped)
            continue;
        outlet(line.outlet)->setText(shown.*line.line);
    }
    outlet("numericTextBox_TotalAdjustments")->setText(text(m_figures->adjustments()));
    checkBox_NoWagesSubjectToSocialSecurityOrMedicare->setChecked(m_figures->noSocialSecurityOrMedicare);
    checkBox_ApplyToNextReturn->setChecked(m_figures->applyToNextReturn);
    checkBox_SendRefund->setChecked(m_figures->sendRefund && !m_figures->applyToNextReturn);
    showDepositSchedule();

    QStringList notes;
    if (m_figures->unexplainedDifference) {
        notes.append(tr("The social security and Medicare withheld differ from the employees' share of lines 5a to "
                        "5d by %1, more than fractions of cents explain, so line 7 leaves it out. Check paychecks "
                        "whose taxes were typed by hand and employees exempt from these taxes before you file.")
                         .arg(text(*m_figures->unexplainedDifference)));
    }
    if (m_figures->creditsExceedTaxes)
        notes.append(tr("The credits of line 11g are more than the taxes of line 10; line 12 can't be less than "
                        "zero."));
    lbCheckNote->setText(notes.join(QLatin1Char('\n')));
}

void Form941::showDepositSchedule()
{
    const std::optional<QDate> nextDay = m_figures->nextDayDepositDay;
    checkBox_Line10IsLessThan2500->setEnabled(!nextDay);
    checkBox_YouWereMonthlyDepositor->setEnabled(!nextDay);
    if (nextDay) {
        checkBox_YouWereSemiWeeklyDepositor->setChecked(true);
        lbDepositNote->setText(tr("On %1 the month's taxes so far reached 100,000 or more, which must be deposited "
                                  "the next day: from then on you are a semiweekly schedule depositor, and the "
                                  "return needs Schedule B.")
                                   .arg(dayText(*nextDay)));
    } else {
        m_depositBoxes->button(int(m_depositChoice.value_or(m_figures->depositSchedule)))->setChecked(true);
        const std::optional<QDate> earlier = m_figures->earlierNextDayDepositDay;
        lbDepositNote->setText(earlier ? tr("On %1 the month's taxes reached 100,000 or more, which had to be "
                                            "deposited the next day: you are a semiweekly schedule depositor for "
                                            "the rest of the year, and the return needs Schedule B.")
                                             .arg(dayText(*earlier))
                                       : QString());
    }
    showMonths();
}

void Form941::showMonths()
{
    // A semiweekly depositor reports the quarter's days on Schedule B, not its months.
    const bool semiweekly = checkBox_YouWereSemiWeeklyDepositor->isChecked();
    for (size_t month = 0; month < monthFields.size(); ++month)
        outlet(monthFields[month])->setText(semiweekly ? QString() : text(m_figures->months[month]));
    outlet("numericTextBox_TaxLiabilityMonthsTotal")->setText(semiweekly ? QString() : text(m_figures->monthsTotal));
}

void Form941::depositChosen(QAbstractButton *box)
{
    m_depositChoice = DepositSchedule(m_depositBoxes->id(box));
    showMonths();
}

void Form941::refundChosen(QCheckBox *box)
{
    // One choice or none: ticking one clears the other.
    if (box->isChecked())
        (box == checkBox_ApplyToNextReturn ? checkBox_SendRefund : checkBox_ApplyToNextReturn)->setChecked(false);
    fundSelection();
}

void Form941::saveForm941Lines()
{
    const std::optional<Form941Period> period = Form941Period::from(strYear, strQuarter);
    if (!db || !period)
        return;
    Form941SavedLines::WindowLines lines;
    lines.totalAdjustments = outlet("numericTextBox_TotalAdjustments")->text();
    lines.totalDeposits = outlet("numericTextBox_TotalDepositsForThisQuarter")->text();
    lines.applyToNextReturn = checkBox_ApplyToNextReturn->isChecked();
    lines.sendRefund = checkBox_SendRefund->isChecked();
    lines.credits = outlet("numericTextBox_QualifiedTaxCredit")->text();
    lines.line5f = outlet("numericTextBox_5f")->text();
    lines.sickLeaveWages = outlet("num_5a1col1")->text();
    lines.familyLeaveWages = outlet("num_5a2col1")->text();
    // A failed save keeps what the user entered on screen; the return follows a stored one.
    if (const std::optional<Form941Notice> failure = Form941SavedLines(*db).saveWindowLines(*period, lines)) {
        Form941Controls::showNotice(*failure);
        return;
    }
    calculate941();
}

void Form941::textChanged()
{
    saveForm941Lines();
}

void Form941::fundSelection()
{
    saveForm941Lines();
}

void Form941::box5fChanged()
{
    saveForm941Lines();
}

void Form941::quarterChanged()
{
    m_employeesTyped = false;
    m_depositChoice.reset();
    calculate941();
}

void Form941::cboYearChange()
{
    quarterChanged();
}

void Form941::cboQuarterChange()
{
    quarterChanged();
}

void Form941::help_Clicked()
{
    openWebPage(WebPages::address(QStringLiteral("/payroll-software/file-payroll-quarterly-report.asp"),
                                  QStringLiteral("s=BrindlewayMAC")));
}

void Form941::print_Clicked()
{
    printForm941();
}

// Asks which document to print, then prints it through the print panel.
void Form941::printForm941()
{
    std::optional<int> chosen;
    runModalWindowAs<Form941Print>(
        mainStoryboard, QStringLiteral("Id_Windows_941Print"), [&chosen](Form941Print &choice) {
            connect(&choice, &QDialog::accepted, &choice, [&chosen, &choice] { chosen = choice.page; });
        });
    // Cancelled, or closed without a choice: nothing prints and nothing is counted.
    if (!chosen || *chosen < 0 || *chosen > 2)
        return;
    PrintPage = *chosen;
    const auto document = Form941Document(PrintPage);
    const Form941Return form = printedReturn();
    if (const std::optional<Form941Notice> refusal = Form941Pages::refusal(form, document)) {
        Form941Controls::showNotice(*refusal);
        return;
    }
    const QString name = DocumentName::ofQuarter(Form941Pages::title(document), strYear.toInt(), strQuarter.toInt());
    const bool printed = PrintRun::run(
        this, name, [&form, document](const PrintInfo &info) { return Form941Pages::make(form, document, info); });
    printRanWithSender(printed);
}

void Form941::printRanWithSender(bool lastPagePrinted)
{
    PrintCount::countPrint(lastPagePrinted);
}

template <typename Editor> void Form941::runEditor(const char *scene)
{
    runModalWindowAs<Editor>(mainStoryboard, QLatin1String(scene), [this](Editor &editor) {
        editor.strYear = strYear;
        editor.strQuarter = strQuarter;
    });
    calculate941();
}

void Form941::editAdjustment_Clicked()
{
    const std::optional<Form941Period> period = Form941Period::from(strYear, strQuarter);
    if (!period)
        return;
    runModalWindowAs<Form941Adjustments>(mainStoryboard, QStringLiteral("Id_Windows_941Adjustments"),
                                         [&period](Form941Adjustments &window) {
                                             const std::array<int, 3> months = period->months();
                                             window.currentYear = period->year();
                                             window.FirstMonth = months[0];
                                             window.SecondMonth = months[1];
                                             window.ThirdMonth = months[2];
                                         });
    calculate941();
}

void Form941::edit11credit_Clicked()
{
    runEditor<Form941Item11>("Id_Windows_941_Credit");
}

void Form941::edit13deposit_Clicked()
{
    runEditor<Form941Item13>("Id_Windows_941_Deposit");
}

void Form941::modifyPart3_Clicked()
{
    runEditor<Form941Part3>("Id_Windows_Part3");
}

void Form941::editPrepare_Clicked()
{
    runModalWindow(mainStoryboard, QStringLiteral("Id_Windows_Preparer"));
}

void Form941::editThirdParty_Clicked()
{
    runModalWindow(QStringLiteral("Views"), QStringLiteral("Id_Windows_ThirdParty"));
}

void Form941::editSign_Clicked()
{
    runModalWindow(QStringLiteral("Views"), QStringLiteral("Id_Windows_Sign"));
}

Form941Return Form941::printedReturn() const
{
    if (!m_figures || !mdtCompany)
        return {};
    Form941Return shown = Form941Return::from(*m_figures, *mdtCompany);
    shown.employees = outlet("numericTextBox_NumberOfEmployees")->text();
    shown.depositSchedule = DepositSchedule(m_depositBoxes->checkedId());
    shown.applyToNextReturn = checkBox_ApplyToNextReturn->isChecked();
    shown.sendRefund = checkBox_SendRefund->isChecked();
    // Read now: the preparer and designee windows may have changed the settings since the window opened.
    const Preferences settings;
    shown.preparer = Form941Preparer::load(settings);
    shown.designee = Form941Designee::load(settings);
    shown.signer = Form941Signer::load();
    return shown;
}
