#include "checks/windows/DisplayCheck.h"

#include "checks/PaycheckDetail.h"
#include "platform/DatePattern.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "store/CompanyColumns.h"
#include "store/CompanyConnections.h"
#include "store/Helpers.h"
#include "widgets/Alerts.h"
#include "widgets/NumberField.h"
#include "widgets/OnlyDoubleFormatter.h"
#include "widgets/OutletControls.h"
#include "widgets/ReadOnlyField.h"
#include "widgets/ScrollingContent.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

using namespace PaycheckRow;

namespace {

enum LineIndex : std::size_t { SalaryLine, RegularLine, OvertimeLine, SickLine, VacationLine, FirstItemLine };
constexpr std::size_t itemCount = PayItemCaptions.size();
constexpr std::size_t FirstDeductionLine = FirstItemLine + itemCount;
constexpr std::size_t deductionCount = DeductionCaptions.size();

QDateEdit *dateField(QWidget *parent, const char *outlet, const QString &caption)
{
    auto *field = new QDateEdit(parent);
    field->setObjectName(QLatin1String(outlet));
    field->setAccessibleName(caption);
    field->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    field->setReadOnly(true);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return field;
}

} // namespace

DisplayCheck::DisplayCheck(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Window_DisplayCheck"));
    setWindowTitle(QStringLiteral("Paycheck"));
    buildForm();
}

DisplayCheck::~DisplayCheck() = default;

QLineEdit *DisplayCheck::addField(const char *outlet, int column, bool disabled)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(QLatin1String(outlet));
    if (disabled)
        makeReadOnlyField(field);
    m_fields.emplace_back(field, column);
    return field;
}

DisplayCheck::Line &DisplayCheck::addLine(QGridLayout *grid, const char *captionOutlet, const QString &caption,
                                          std::initializer_list<LineField> fields)
{
    Line line;
    line.caption = new QLabel(caption, this);
    line.caption->setObjectName(QLatin1String(captionOutlet));
    line.widgets.push_back(line.caption);
    const int row = grid->rowCount();
    grid->addWidget(line.caption, row, 0);
    int column = 1;
    for (const LineField &wanted : fields) {
        QLineEdit *field = addField(wanted.outlet, wanted.column, true);
        // The amount stands in the last column, whatever the line holds.
        grid->addWidget(field, row, column == int(fields.size()) ? 3 : column);
        line.widgets.push_back(field);
        line.named.emplace_back(field, QLatin1String(wanted.heading));
        ++column;
    }
    nameFields(line);
    m_lines.push_back(std::move(line));
    return m_lines.back();
}

// A screen reader names each field of a line by the line's caption and its
// column's heading ("Regular Hours"), as the eye reads them.
void DisplayCheck::nameFields(const Line &line)
{
    for (const auto &[field, heading] : line.named)
        field->setAccessibleName(line.caption->text() + QLatin1Char(' ') + heading);
}

void DisplayCheck::addHeadings(QGridLayout *grid, std::initializer_list<std::pair<const char *, int>> headings)
{
    for (const auto &[heading, column] : headings)
        grid->addWidget(new QLabel(QLatin1String(heading), grid->parentWidget()), 0, column);
}

void DisplayCheck::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    lbLoadProblem = new QLabel(this);
    lbLoadProblem->setObjectName(QStringLiteral("lbLoadProblem"));
    lbLoadProblem->hide();
    layout->addWidget(lbLoadProblem);
    // The figures scroll on a small screen; the memo and the buttons stay in view.
    layout->addWidget(new ScrollingContent(buildFigures(), this), 1);

    auto *memoRow = new QHBoxLayout;
    memoRow->addWidget(new QLabel(QStringLiteral("Memo"), this));
    txtMemo = addField("txtMemo", Memo, false);
    memoRow->addWidget(txtMemo, 1);
    memoRow->addWidget(OutletControls::button(this, QStringLiteral("btnSaveMemo"), QStringLiteral("Save Memo"),
                                              &DisplayCheck::Memo_Save));
    layout->addLayout(memoRow);

    QPushButton *close
        = OutletControls::button(this, QStringLiteral("btnClose"), QStringLiteral("Close"), &QDialog::accept);
    layout->addLayout(OutletControls::buttonRow({}, {close}));
    // Return in a field presses no button: each save is asked for by its own button.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
}

QWidget *DisplayCheck::buildFigures()
{
    auto *figures = new QWidget;
    auto *layout = new QVBoxLayout(figures);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *header = new QGridLayout;
    lbEmployeeName = new QLabel(this);
    lbEmployeeName->setObjectName(QStringLiteral("lbEmployeeName"));
    lbEmployeeName->setStyleSheet(QStringLiteral("font-weight: bold"));
    header->addWidget(lbEmployeeName, 0, 0, 1, 2);
    header->addWidget(new QLabel(QStringLiteral("SSN"), this), 1, 0);
    QLineEdit *ssn = addField("txtSSN", SSN, false);
    ssn->setReadOnly(true);
    header->addWidget(ssn, 1, 1);
    header->addWidget(new QLabel(QStringLiteral("Check No."), this), 2, 0);
    txtCheckNo = addField("txtCheckNo", CheckNo, false);
    auto *formatter = new OnlyDoubleFormatter(txtCheckNo);
    formatter->setMaximumFractionDigits(0);
    formatter->setMinimumIntegerDigits(1);
    attachFormatter(txtCheckNo, formatter);
    header->addWidget(txtCheckNo, 2, 1);
    header->addWidget(OutletControls::button(this, QStringLiteral("btnSaveCheckNo"), QStringLiteral("Save Check No."),
                                             &DisplayCheck::saveCheckNo),
                      2, 2);
    header->addWidget(new QLabel(QStringLiteral("Pay period"), this), 3, 0);
    QLineEdit *frequency = addField("txtPayperiodDesc", S127, false);
    frequency->setReadOnly(true);
    header->addWidget(frequency, 3, 1);
    dtpStartDate = dateField(this, "dtpStartDate", QStringLiteral("Period start"));
    dtpEndDate = dateField(this, "dtpEndDate", QStringLiteral("Period end"));
    dtpPayrollDate = dateField(this, "dtpPayrollDate", QStringLiteral("Pay date"));
    header->addWidget(new QLabel(QStringLiteral("Period"), this), 4, 0);
    header->addWidget(dtpStartDate, 4, 1);
    header->addWidget(dtpEndDate, 4, 2);
    header->addWidget(new QLabel(QStringLiteral("Pay date"), this), 5, 0);
    header->addWidget(dtpPayrollDate, 5, 1);
    layout->addLayout(header);

    auto *earningsBox = new QGroupBox(QStringLiteral("Earnings"), this);
    auto *earnings = new QGridLayout(earningsBox);
    addHeadings(earnings, {{"Rate", 1}, {"Hours", 2}, {"Amount", 3}});
    addLine(earnings, "lbSalary", QStringLiteral("Salary"),
            {{"txtSalaryAnnual", F102, "Rate"}, {"txtPaySalary", S104, "Amount"}});
    addLine(earnings, "lbRegularHourly", QStringLiteral("Regular"),
            {{"txtPayHourly", F100, "Rate"}, {"txtHrsRegular", S100, "Hours"}, {"txtPayRegular", S105, "Amount"}});
    addLine(earnings, "lbOvertimeHourly", QStringLiteral("Overtime"),
            {{"txtOTMultiplier", F101, "Rate"}, {"txtHrsOT", S101, "Hours"}, {"txtPayOT", S106, "Amount"}});
    addLine(earnings, "lbSickHourly", QStringLiteral("Sick"),
            {{"txtPayHourlySick", SickRate, "Rate"}, {"txtHrsSick", S103, "Hours"}, {"txtPaySick", S108, "Amount"}});
    addLine(earnings, "lbVacationHourly", QStringLiteral("Vacation"),
            {{"txtPayHourlyVacation", VacationRate, "Rate"},
             {"txtHrsVacation", S102, "Hours"},
             {"txtPayVacation", S107, "Amount"}});
    for (std::size_t n = 0; n < itemCount; ++n) {
        const QByteArray caption = QStringLiteral("lbUDPay%1Desc").arg(n + 1).toLatin1();
        const QByteArray amount = QStringLiteral("txtUDPay%1Val").arg(n + 1).toLatin1();
        addLine(earnings, caption.constData(), QString(), {{amount.constData(), PayItemAmounts[n], "Amount"}});
    }
    layout->addWidget(earningsBox);

    auto *deductions = new QGridLayout(new QGroupBox(QStringLiteral("Deductions"), this));
    deductionsBox = deductions->parentWidget();
    addHeadings(deductions, {{"Rate", 1}, {"Amount", 3}});
    for (std::size_t n = 0; n < deductionCount; ++n) {
        const QByteArray caption = QStringLiteral("lbUD%1").arg(n + 1).toLatin1();
        const QByteArray input = QStringLiteral("txtUD%1Input").arg(n + 1).toLatin1();
        const QByteArray amount = QStringLiteral("txtUD%1Val").arg(n + 1).toLatin1();
        addLine(deductions, caption.constData(), QString(),
                {{input.constData(), DeductionInputs[n], "Rate"}, {amount.constData(), DeductionAmounts[n], "Amount"}});
    }
    layout->addWidget(deductionsBox);

    auto *taxesBox = new QGroupBox(QStringLiteral("Taxes"), this);
    auto *taxes = new QGridLayout(taxesBox);
    const std::array<std::tuple<const char *, const char *, Column>, 9> taxFields{{
        {"txtIncomeTax", "Federal income tax", S111},
        {"txtSSTax", "Social security", S109},
        {"txtMedicareTax", "Medicare", S110},
        {"txtStateIncomeTax", "State income tax", S112},
        {"txtLocalTax", "Local tax", S113},
        {"txtEmployerSocialSecurity", "Employer social security", EmployerSocialSecurity},
        {"txtEmployerMedicare", "Employer Medicare", EmployerMedicare},
        {"txtEmployerFedUnemployment", "Federal unemployment", S114},
        {"txtEmployerStateUnemployment", "State unemployment", S115},
    }};
    for (std::size_t i = 0; i < taxFields.size(); ++i) {
        const auto &[outlet, caption, column] = taxFields[i];
        QLineEdit *field = addField(outlet, column, true);
        const int row = int(i % 5);
        const int side = int(i / 5) * 2;
        taxes->addWidget(new QLabel(QLatin1String(caption), this), row, side);
        taxes->addWidget(field, row, side + 1);
    }
    layout->addWidget(taxesBox);

    auto *totalsBox = new QGroupBox(QStringLiteral("Totals"), this);
    auto *totals = new QGridLayout(totalsBox);
    const std::array<std::pair<const char *, const char *>, 7> totalFields{{
        {"txtTotalIncome", "Total income"},
        {"lbTotalTaxableInome", "Taxable income"},
        {"lbFICATaxableIncome", "FICA taxable income"},
        {"txtTotalTax", "Employee taxes"},
        {"lbTotalEmployerTax", "Employer taxes"},
        {"txtTotalDeduction", "Deductions"},
        {"lbNetPay", "Net pay"},
    }};
    for (std::size_t i = 0; i < totalFields.size(); ++i) {
        auto *field = new QLineEdit(this);
        field->setObjectName(QLatin1String(totalFields[i].first));
        makeReadOnlyField(field);
        totals->addWidget(new QLabel(QLatin1String(totalFields[i].second), this), int(i % 4), int(i / 4) * 2);
        totals->addWidget(field, int(i % 4), int(i / 4) * 2 + 1);
        m_totals.emplace_back(totalFields[i].first, field);
    }
    layout->addWidget(totalsBox);
    return figures;
}

void DisplayCheck::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    loadPaycheck();
}

void DisplayCheck::loadPaycheck()
{
    try {
        if (!db)
            db = CompanyConnections::current();
        mdtReadDB = PaycheckDetail::load(*db, minitCheckID);
    } catch (const SQLiteError &error) {
        mdtReadDB.reset();
        lbLoadProblem->setText(QStringLiteral("The paycheck could not be read: ") + error.message());
    }
    if (!mdtReadDB) {
        if (lbLoadProblem->text().isEmpty())
            lbLoadProblem->setText(QStringLiteral("This paycheck is no longer in the company file."));
        lbLoadProblem->show();
        hideOptionalRows();
        return;
    }
    lbLoadProblem->hide();
    const DataTable::Row &row = *mdtReadDB;
    dtpPayrollDate->setDate(DatePattern::storedDate(row.at(DateSubmitted).text()));
    dtpStartDate->setDate(DatePattern::storedDate(row.at(DateStartPeriod).text()));
    dtpEndDate->setDate(DatePattern::storedDate(row.at(DateEndPeriod).text()));
    lbEmployeeName->setText(row.at(FName).text() + QLatin1Char(' ') + row.at(MInit).text() + QLatin1Char(' ')
                            + row.at(LName).text());
    fillFields();
    showRowsInUse();
    showTotals();
}

void DisplayCheck::fillFields()
{
    for (const auto &[field, column] : m_fields)
        field->setText(mdtReadDB->at(std::size_t(column)).text());
}

void DisplayCheck::hideOptionalRows()
{
    for (const Line &line : m_lines) {
        for (QWidget *widget : line.widgets)
            widget->hide();
    }
    deductionsBox->hide();
}

void DisplayCheck::showRowsInUse()
{
    hideOptionalRows();
    const DataTable::Row &row = *mdtReadDB;
    const auto showLine = [this](std::size_t index, const QString &caption) {
        Line &line = m_lines[index];
        if (!caption.isNull()) {
            line.caption->setText(caption);
            nameFields(line);
        }
        for (QWidget *widget : line.widgets)
            widget->show();
    };
    if (parseBool(row.at(F125).text()))
        showLine(SalaryLine, QString());
    else if (!row.at(HourlyPay1).text().isEmpty())
        showLine(RegularLine, row.at(HourlyPay1).text());
    const std::array<std::pair<std::size_t, Column>, 3> hourly{
        {{OvertimeLine, HourlyPay2}, {SickLine, HourlyPay3}, {VacationLine, HourlyPay4}}};
    for (const auto &[index, column] : hourly) {
        if (!row.at(column).text().isEmpty())
            showLine(index, row.at(column).text());
    }
    for (std::size_t n = 0; n < itemCount; ++n) {
        if (!row.at(PayItemCaptions[n]).text().isEmpty())
            showLine(FirstItemLine + n, row.at(PayItemCaptions[n]).text());
    }
    for (std::size_t n = 0; n < deductionCount; ++n) {
        const QString caption = PaycheckDetail::deductionCaption(row.at(DeductionCaptions[n]).text());
        if (caption.isEmpty())
            continue;
        showLine(FirstDeductionLine + n, caption);
        deductionsBox->show();
    }
}

void DisplayCheck::showTotals()
{
    const PaycheckDetail::Totals totals = PaycheckDetail::totals(*mdtReadDB);
    const std::array<QString, 7> texts{totals.income,      totals.taxable,    totals.ficaTaxable, totals.employeeTax,
                                       totals.employerTax, totals.deductions, totals.netPay};
    for (std::size_t i = 0; i < m_totals.size(); ++i)
        m_totals[i].second->setText(texts[i]);
}

bool DisplayCheck::runSave(const QString &what, const std::function<bool(const SQLiteDatabase &)> &save)
{
    if (!db || !mdtReadDB) {
        showAlert(QStringLiteral("The %1 could not be saved").arg(what),
                  QStringLiteral("This paycheck is no longer in the company file."));
        return false;
    }
    try {
        if (!save(*db))
            return false;
    } catch (const SQLiteError &error) {
        showAlert(QStringLiteral("The %1 could not be saved").arg(what), error.message());
        return false;
    }
    NotificationCenter::defaultCenter().post(Notifications::updatePayCheckList);
    return true;
}

void DisplayCheck::Memo_Save()
{
    const QString memo = PaycheckDetail::storedMemo(txtMemo->text());
    runSave(QStringLiteral("memo"), [this, &memo](const SQLiteDatabase &database) {
        PaycheckDetail::saveMemo(database, minitCheckID, memo);
        return true;
    });
}

void DisplayCheck::saveCheckNo()
{
    const QString typed = txtCheckNo->text();
    runSave(QStringLiteral("check number"), [this, &typed](const SQLiteDatabase &database) {
        switch (PaycheckDetail::checkNumber(database, typed)) {
        case PaycheckDetail::CheckNumberCheck::Taken:
            showAlert(QStringLiteral("Duplicate check number error"),
                      QStringLiteral("The check number you just added already exists in the check list. Please "
                                     "change the current check number or delete the previous check."));
            return false;
        case PaycheckDetail::CheckNumberCheck::NotWhole:
            showAlert(QStringLiteral("Check number error"), QStringLiteral("The check number must be a whole number."));
            return false;
        case PaycheckDetail::CheckNumberCheck::Free:
            break;
        }
        PaycheckDetail::saveCheckNumber(database, minitCheckID, typed.trimmed().toLongLong());
        return true;
    });
}
