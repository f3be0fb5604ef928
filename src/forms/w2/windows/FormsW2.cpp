#include "forms/w2/windows/FormsW2.h"

#include "forms/FormPrint.h"
#include "forms/w2/W2Pages.h"
#include "platform/Console.h"
#include "platform/WebPages.h"
#include "print/DocumentName.h"
#include "print/PrintCount.h"
#include "print/PrintRun.h"
#include "store/Globals.h"
#include "store/SQLiteDatabase.h"
#include "widgets/Alerts.h"
#include "widgets/ChoiceButtons.h"
#include "widgets/OutletControls.h"
#include "widgets/ScrollingContent.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The boxes and their captions, as the form numbers them; `spoken` names a box
// whose caption repeats on the form ("Address"), so a screen reader tells them apart.
struct BoxField {
    const char *outlet;
    const char *caption;
    int row, column;
    const char *spoken = nullptr;
};
constexpr BoxField boxFields[] = {
    {"SocialSecurity", "a Employee's SSN", 0, 0},
    {"EmployerID", "b Employer ID (EIN)", 1, 0},
    {"CompanyName", "c Employer's name", 2, 0},
    {"EmployerAddress1", "Address", 3, 0, "c Employer's address"},
    {"EmployerAddress2", "Address", 4, 0, "c Employer's address, line 2"},
    {"EmployerCityStateZip", "City, state, ZIP", 5, 0, "c Employer's city, state, ZIP"},
    {"ControlNumber", "d Control number", 6, 0},
    {"FirstName", "e First name and initial", 7, 0},
    {"LastName", "Last name", 8, 0},
    {"EmployeeAddress1", "f Address", 9, 0},
    {"EmployeeAddress2", "Address", 10, 0, "f Address, line 2"},
    {"EmployeeCityStateZip", "City, state, ZIP", 11, 0, "f City, state, ZIP"},
    {"ntb_WAGES", "1 Wages, tips, other comp.", 0, 2},
    {"ntb_FITW", "2 Federal income tax", 1, 2},
    {"ntb_SoSW", "3 Social security wages", 2, 2},
    {"ntb_SoSTW", "4 Social security tax", 3, 2},
    {"ntb_MW", "5 Medicare wages and tips", 4, 2},
    {"ntb_MTW", "6 Medicare tax", 5, 2},
    {"ntb_SST", "7 Social security tips", 6, 2},
    {"ntb_ATS", "8 Allocated tips", 7, 2},
    {"ntb_AEP", "9", 8, 2},
    {"ntb_DCB", "10 Dependent care benefits", 9, 2},
    {"ntb_NP", "11 Nonqualified plans", 10, 2},
    {"tb_CA", "12a Code", 0, 4},
    {"ntb_AA", "12a Amount", 1, 4},
    {"tb_CB", "12b Code", 2, 4},
    {"ntb_AB", "12b Amount", 3, 4},
    {"tb_CC", "12c Code", 4, 4},
    {"ntb_AC", "12c Amount", 5, 4},
    {"tb_CD", "12d Code", 6, 4},
    {"ntb_AD", "12d Amount", 7, 4},
    {"Other141Txt", "14 Other", 8, 4, "14 Other, line 1"},
    {"Other141", "Amount", 9, 4, "14 Other amount, line 1"},
    {"Other142Txt", "14 Other", 10, 4, "14 Other, line 2"},
    {"Other142", "Amount", 11, 4, "14 Other amount, line 2"},
    {"Other143Txt", "14 Other", 12, 4, "14 Other, line 3"},
    {"Other143", "Amount", 13, 4, "14 Other amount, line 3"},
};

// Boxes 15 to 20 of the two state and local lines, under their headings, as the form puts them.
constexpr const char *stateHeadings[]
    = {"15 State",       "Employer's state ID", "16 State wages",  "17 State income tax",
       "18 Local wages", "19 Local income tax", "20 Locality name"};
constexpr const char *stateLines[][std::size(stateHeadings)] = {
    {"State1", "tb_SID1", "nb_SW1", "nb_SIT1", "nb_LW1", "nb_LIT1", "nb_LN1"},
    {"State2", "tb_SID2", "nb_SW2", "nb_SIT2", "nb_LW2", "nb_LIT2", "nb_LN2"},
};

// Shown but filled by the program only (boxes b to f).
constexpr const char *lockedFields[]
    = {"EmployerID", "CompanyName", "EmployerCityStateZip", "EmployerAddress1", "EmployerAddress2",    "ControlNumber",
       "FirstName",  "LastName",    "EmployeeAddress1",     "EmployeeAddress2", "EmployeeCityStateZip"};

const QStringList copyTypes = {QStringLiteral("Copy B-Employee Federal"), QStringLiteral("Copy C-Employee Records"),
                               QStringLiteral("Copy D-Employer"),         QStringLiteral("Copy 1-State"),
                               QStringLiteral("Copy 2-Employee State"),   QLatin1String(W2Pages::fourUpCopyType)};

// "Ann Baker": the employee as the list and the printed document's name call them.
QString employeeName(const W2Employee &employee)
{
    return employee.firstName + QLatin1Char(' ') + employee.lastName;
}

// What the window cannot show, printed on further forms: the states beyond its
// two state lines and the box 12 codes beyond 12a to 12d.
QString furtherFormsNote(const W2Boxes &boxes)
{
    const size_t furtherForms = W2Figures::furtherForms(boxes);
    if (furtherForms == 0)
        return {};
    QStringList states;
    for (const W2StateLine &line : boxes.furtherStates)
        states.append(line.state);
    QStringList codes;
    for (const W2Box12Line &line : boxes.furtherCodes)
        codes.append(line.code);
    QStringList items;
    if (!states.isEmpty())
        items.append(states.join(QStringLiteral(", ")));
    if (!codes.isEmpty())
        items.append((codes.size() == 1 ? QObject::tr("box 12 code %1") : QObject::tr("box 12 codes %1"))
                         .arg(codes.join(QStringLiteral(", "))));
    const QString what = items.join(QObject::tr(" and "));
    return furtherForms == 1 ? QObject::tr("A further W-2 prints after this one for: %1").arg(what)
                             : QObject::tr("%1 further W-2s print after this one for: %2").arg(furtherForms).arg(what);
}

// Hidden while empty, so the note takes no room and a screen reader does not
// read an empty label under a neighbour's name; shown, it is named by its text.
void showNote(QLabel &note, const QString &text)
{
    note.setText(text);
    note.setAccessibleName(text);
    note.setVisible(!text.isEmpty());
}

} // namespace

FormsW2::FormsW2(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Windows_W2"));
    setWindowTitle(tr("W-2"));
    buildWindow();
    viewDidLoad();
}

FormsW2::~FormsW2() = default;

QLineEdit *FormsW2::addField(const QString &outlet, const QString &spoken)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(outlet);
    field->setAccessibleName(spoken);
    m_fields.insert(outlet, field);
    return field;
}

void FormsW2::buildWindow()
{
    // The boxes scroll on a small screen; the buttons stay in view.
    auto *boxes = new QWidget;
    auto *layout = new QVBoxLayout(boxes);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *head = new QHBoxLayout;
    cboYear = new QComboBox(this);
    cboYear->setObjectName(QStringLiteral("cboYear"));
    cboYear->setAccessibleName(tr("Tax year"));
    cboEmployee = new QComboBox(this);
    cboEmployee->setObjectName(QStringLiteral("cboEmployee"));
    cboEmployee->setAccessibleName(tr("Employee"));
    connect(cboEmployee, &QComboBox::activated, this, &FormsW2::EmployeeSelectChanged);
    head->addWidget(new QLabel(tr("Year"), this));
    head->addWidget(cboYear);
    head->addWidget(new QLabel(tr("Employee"), this));
    head->addWidget(cboEmployee, 1);
    layout->addLayout(head);

    auto *paper = new QGroupBox(tr("Paper"), this);
    auto *paperGrid = new QGridLayout(paper);
    radioButton_Blank = ChoiceButtons::radio(this, QStringLiteral("radioButton_Blank"), tr("Blank paper"));
    radioButton_Preformatted
        = ChoiceButtons::radio(this, QStringLiteral("radioButton_Preformatted"), tr("Pre-printed W-2 forms"));
    ChoiceButtons::oneChoice(this, {radioButton_Blank, radioButton_Preformatted});
    for (QRadioButton *button : {radioButton_Blank, radioButton_Preformatted})
        connect(button, &QRadioButton::clicked, this, &FormsW2::pageChanged);
    cb_BCT = new QComboBox(this);
    cb_BCT->setObjectName(QStringLiteral("cb_BCT"));
    cb_BCT->setAccessibleName(tr("Copy"));
    paperGrid->addWidget(radioButton_Blank, 0, 0);
    paperGrid->addWidget(cb_BCT, 0, 1, 1, 3);
    paperGrid->addWidget(radioButton_Preformatted, 1, 0);
    paperGrid->addWidget(new QLabel(tr("Shift (inches)"), this), 1, 1);
    m_shift.addTo(*paperGrid, 2, 1);
    layout->addWidget(paper);

    auto *form = new QGroupBox(tr("Form W-2"), this);
    auto *grid = new QGridLayout(form);
    for (const BoxField &box : boxFields) {
        const QString caption = tr(box.caption);
        grid->addWidget(new QLabel(caption, this), box.row, box.column);
        grid->addWidget(addField(QLatin1String(box.outlet), box.spoken ? tr(box.spoken) : caption), box.row,
                        box.column + 1);
    }
    ck_SE = new QCheckBox(tr("13 Statutory employee"), this);
    ck_SE->setObjectName(QStringLiteral("ck_SE"));
    ck_RP = new QCheckBox(tr("Retirement plan"), this);
    ck_RP->setObjectName(QStringLiteral("ck_RP"));
    ck_TPSP = new QCheckBox(tr("Third-party sick pay"), this);
    ck_TPSP->setObjectName(QStringLiteral("ck_TPSP"));
    grid->addWidget(ck_SE, 14, 0);
    grid->addWidget(ck_RP, 14, 1);
    grid->addWidget(ck_TPSP, 14, 2);
    layout->addWidget(form);

    auto *states = new QGroupBox(tr("State and local"), this);
    auto *stateGrid = new QGridLayout(states);
    for (int column = 0; column < int(std::size(stateHeadings)); ++column) {
        const QString heading = tr(stateHeadings[column]);
        stateGrid->addWidget(new QLabel(heading, this), 0, column);
        for (int line = 0; line < int(std::size(stateLines)); ++line) {
            // Named by its heading and its line ("16 State wages, line 2"), as the eye reads the grid.
            QLineEdit *field
                = addField(QLatin1String(stateLines[line][column]), tr("%1, line %2").arg(heading).arg(line + 1));
            stateGrid->addWidget(field, line + 1, column);
        }
    }
    lb_FurtherForms = new QLabel(this);
    lb_FurtherForms->setObjectName(QStringLiteral("lb_FurtherForms"));
    showNote(*lb_FurtherForms, QString());
    stateGrid->addWidget(lb_FurtherForms, 3, 0, 1, int(std::size(stateHeadings)));
    layout->addWidget(states);

    QPushButton *help = OutletControls::button(this, QStringLiteral("btnHelp"), tr("Help"), &FormsW2::help_Clicked);
    btnPrint = OutletControls::button(this, QStringLiteral("btnPrint"), tr("Print"), &FormsW2::PrintForms);
    QPushButton *closeButton = OutletControls::button(this, QStringLiteral("btnClose"), tr("Close"), &QDialog::close);
    for (QPushButton *button : {help, btnPrint, closeButton})
        button->setAutoDefault(false);
    auto *window = new QVBoxLayout(this);
    window->addWidget(new ScrollingContent(boxes, this), 1);
    window->addLayout(OutletControls::buttonRow({help}, {btnPrint, closeButton}));
    // Tab takes a line's boxes before the next line's.
    OutletControls::tabInLayoutOrder(*window);
}

void FormsW2::viewDidLoad()
{
    for (const char *outlet : lockedFields)
        m_fields.value(QLatin1String(outlet))->setEnabled(false);
    m_fields.value(QStringLiteral("ntb_AEP"))->setVisible(false);
    cboYear->clear();
    cboYear->addItem(QString::number(taxTableYear));
    cb_BCT->clear();
    cb_BCT->addItems(copyTypes);
    btnPrint->setEnabled(false);
    db = companyFileOrClose(this);
    if (!db)
        return;
    try {
        mdtReadDB = W2Figures::employees(*db);
        PrintOpsW2 = PrintSelectionW2::load(*db);
    } catch (const SQLiteError &error) {
        showAlert(QStringLiteral("Failed!"),
                  QStringLiteral("The employees could not be read: %1").arg(error.message()));
        return;
    }
    cboEmployee->clear();
    for (const W2Employee &employee : mdtReadDB) {
        cboEmployee->addItem(employeeName(employee) + QStringLiteral(" (") + employee.ssn + QLatin1Char(')'));
        SSNList.append(employee.ssn);
    }
    fillW2Boxes();
    showPrintOptions();
    enablePaperControls();
}

void FormsW2::fillW2Boxes()
{
    const int index = cboEmployee->currentIndex();
    m_paychecks = 0;
    m_furtherStates.clear();
    m_furtherCodes.clear();
    showNote(*lb_FurtherForms, QString());
    if (index < 0 || index >= int(mdtReadDB.size())) {
        btnPrint->setEnabled(false);
        return;
    }
    bool ok = false;
    int year = cboYear->currentText().toInt(&ok);
    if (!ok)
        year = taxTableYear;
    try {
        const W2Boxes boxes = W2Figures::compute(*db, mdtReadDB[size_t(index)], year);
        for (auto it = boxes.fields.cbegin(); it != boxes.fields.cend(); ++it) {
            if (QLineEdit *field = m_fields.value(it.key()))
                field->setText(it.value());
        }
        ck_SE->setChecked(boxes.statutoryEmployee);
        ck_RP->setChecked(boxes.retirementPlan);
        ck_TPSP->setChecked(boxes.thirdPartySickPay);
        m_paychecks = boxes.paychecks;
        m_furtherStates = boxes.furtherStates;
        m_furtherCodes = boxes.furtherCodes;
        showNote(*lb_FurtherForms, furtherFormsNote(boxes));
    } catch (const SQLiteError &error) {
        showAlert(QStringLiteral("Failed!"),
                  QStringLiteral("The paychecks could not be read: %1").arg(error.message()));
    }
    // No paycheck in the year: there is no W-2 to print.
    btnPrint->setEnabled(m_paychecks > 0);
}

void FormsW2::EmployeeSelectChanged()
{
    fillW2Boxes();
}

void FormsW2::showPrintOptions()
{
    const bool blank = PrintOpsW2.PaperType == QLatin1String("Blank");
    radioButton_Blank->setChecked(blank);
    radioButton_Preformatted->setChecked(!blank);
    const int copy = cb_BCT->findText(PrintOpsW2.CopyType);
    cb_BCT->setCurrentIndex(copy >= 0 ? copy : 0);
    const bool right = PrintOpsW2.HTOffDir == QLatin1String("Right");
    (right ? m_shift.radioButton_Right : m_shift.radioButton_Left)->setChecked(true);
    const bool up = PrintOpsW2.VTOffDir == QLatin1String("Up");
    (up ? m_shift.radioButton_Up : m_shift.radioButton_Down)->setChecked(true);
    m_shift.ntb_HOV->setText(PrintOpsW2.HTValue);
    m_shift.ntb_VOV->setText(PrintOpsW2.VTValue);
}

void FormsW2::enablePaperControls()
{
    const bool preprinted = radioButton_Preformatted->isChecked();
    if (!preprinted && !radioButton_Blank->isChecked())
        return;
    cb_BCT->setEnabled(!preprinted);
    const std::initializer_list<QWidget *> shiftControls
        = {m_shift.ntb_HOV, m_shift.radioButton_Left, m_shift.radioButton_Right,
           m_shift.ntb_VOV, m_shift.radioButton_Up,   m_shift.radioButton_Down};
    for (QWidget *control : shiftControls)
        control->setEnabled(preprinted);
}

void FormsW2::pageChanged()
{
    enablePaperControls();
}

void FormsW2::readPrintControls()
{
    PrintOpsW2.PaperType = radioButton_Blank->isChecked() ? QStringLiteral("Blank") : QStringLiteral("Preprinted");
    PrintOpsW2.CopyType = cb_BCT->currentText();
    PrintOpsW2.HTOffDir = m_shift.radioButton_Left->isChecked() ? QStringLiteral("Left") : QStringLiteral("Right");
    PrintOpsW2.VTOffDir = m_shift.radioButton_Up->isChecked() ? QStringLiteral("Up") : QStringLiteral("Down");
    PrintOpsW2.HTValue = m_shift.ntb_HOV->text();
    PrintOpsW2.VTValue = m_shift.ntb_VOV->text();
}

W2Boxes FormsW2::windowBoxes() const
{
    W2Boxes boxes;
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        boxes.fields.insert(it.key(), it.value()->text());
    boxes.statutoryEmployee = ck_SE->checkState() == Qt::Checked;
    boxes.retirementPlan = ck_RP->checkState() == Qt::Checked;
    boxes.thirdPartySickPay = ck_TPSP->checkState() == Qt::Checked;
    boxes.furtherStates = m_furtherStates;
    boxes.furtherCodes = m_furtherCodes;
    return boxes;
}

void FormsW2::PrintForms()
{
    if (m_paychecks == 0)
        return;
    readPrintControls();
    try {
        PrintOpsW2.save(*db);
    } catch (const SQLiteError &error) {
        // The settings are for next time; the print goes on with those on screen.
        Console::print(error.describe());
    }
    const W2Boxes boxes = windowBoxes();
    const PrintSelectionW2 options = PrintOpsW2;
    // Paychecks were counted for the shown employee, so there is one.
    const W2Employee &employee = mdtReadDB[size_t(cboEmployee->currentIndex())];
    const QString document
        = DocumentName::ofYear(QStringLiteral("W-2 ") + employeeName(employee), cboYear->currentText().toInt());
    printRanWithSender(
        PrintRun::run(this, document, [&](const PrintInfo &info) { return W2Pages::sheets(boxes, options, info); }));
}

void FormsW2::printRanWithSender(bool lastPagePrinted)
{
    PrintCount::countPrint(lastPagePrinted);
}

void FormsW2::help_Clicked()
{
    openWebPage(
        WebPages::address(QStringLiteral("/payroll-software/print-w2-form.asp"), QStringLiteral("s=BrindlewayMAC")));
}
