#include "forms/w2/FormW3.h"

#include "forms/FormPrint.h"
#include "forms/w2/W3Page.h"
#include "platform/Bundle.h"
#include "platform/Console.h"
#include "platform/WebPages.h"
#include "print/PrintCount.h"
#include "print/PrintRun.h"
#include "store/CompanyDatabase.h"
#include "store/Globals.h"
#include "store/Helpers.h"
#include "store/SQLiteDatabase.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The picture shows the 576 x 734 point form page at 1.5625 pixels a point; on
// screen it is drawn at three quarters of that.
constexpr qreal pictureScale = 1.5625 * 0.75;

} // namespace

FormW3::FormW3(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Window_W3"));
    setWindowTitle(tr("W-3"));
    db = openDatabase(currentDatabasePath());
    buildWindow();
    viewDidLoad();
}

FormW3::~FormW3() = default;

QLabel *FormW3::previewLabel(const QString &outlet, int position)
{
    static const std::vector<QPointF> at = W3Page::printPositions(W3PrintSelection());
    auto *label = new QLabel(img);
    label->setObjectName(outlet);
    QFont font = label->font();
    font.setPointSizeF(7);
    label->setFont(font);
    // The value's bottom-left corner at its print position.
    const QPointF point = at[size_t(position)];
    label->move(int(point.x() * pictureScale), int((734 - point.y()) * pictureScale) - 12);
    label->resize(170, 12);
    m_labels.insert(outlet, label);
    return label;
}

void FormW3::buildWindow()
{
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *head = new QGridLayout;
    cboYear = new QComboBox(this);
    cboYear->setObjectName(QStringLiteral("cboYear"));
    cboYear->setAccessibleName(tr("Tax year"));
    chkState = new QCheckBox(tr("Wage statements of more than one state"), this);
    chkState->setObjectName(QStringLiteral("chkState"));
    head->addWidget(new QLabel(tr("Year"), this), 0, 0);
    head->addWidget(cboYear, 0, 1);
    head->addWidget(chkState, 0, 2, 1, 3);
    head->addWidget(new QLabel(tr("Print offset (inches)"), this), 1, 0);
    m_offsets.addTo(*head, 1, 1);
    layout->addLayout(head);

    img = new QLabel(this);
    img->setObjectName(QStringLiteral("img"));
    img->setAccessibleName(tr("Form W-3"));
    layout->addWidget(img);
    const std::pair<const char *, int> labels[] = {
        {"lb_a", 0},        {"lb_941", 1},      {"lb_c", 5},        {"lb_d", 6},        {"lb_e", 7},
        {"lb_f", 8},        {"lb_g1", 9},       {"lb_g2", 10},      {"lb_g3", 11},      {"lb_h", 14},
        {"lb_151", 15},     {"lb_152", 16},     {"lb_Contact", 17}, {"lb_Email", 18},   {"lb_Telephone1", 19},
        {"lb_Telephone2", 20}, {"lb_Fax1", 21}, {"lb_Fax2", 22},    {"lb_1", 23},       {"lb_2", 24},
        {"lb_3", 25},       {"lb_4", 26},       {"lb_5", 27},       {"lb_6", 28},       {"lb_7", 29},
        {"lb_8", 30},       {"lb_10", 32},      {"lb_11", 33},      {"lb_12a", 34},     {"lb_13", 35},
        {"lb_14", 36},      {"lb_16", 37},      {"lb_17", 38},      {"lb_18", 39},      {"lb_19", 40},
        {"lb_NonApply", 70}, {"lb_ThiryParty", 61},
    };
    for (const auto &[outlet, position] : labels)
        previewLabel(QLatin1String(outlet), position);
    m_labels.value(QStringLiteral("lb_941"))->setText(QStringLiteral("x"));
    m_labels.value(QStringLiteral("lb_NonApply"))->setText(QStringLiteral("x"));

    QPushButton *help = OutletControls::button(this, QStringLiteral("btnHelp"), tr("Help"), &FormW3::help_Form);
    btnPrint = OutletControls::button(this, QStringLiteral("btnPrint"), tr("Print"), &FormW3::print_Form);
    QPushButton *closeButton = OutletControls::button(this, QStringLiteral("btnClose"), tr("Close"), &QDialog::close);
    for (QPushButton *button : {help, btnPrint, closeButton})
        button->setAutoDefault(false);
    layout->addLayout(OutletControls::buttonRow({help}, {btnPrint, closeButton}));
}

void FormW3::viewDidLoad()
{
    const QPixmap picture(Bundle::resourcePath(QStringLiteral("forms/W3.png")));
    if (picture.isNull())
        Console::print(QStringLiteral("The W-3 picture is missing"));
    else
        img->setPixmap(picture.scaled(picture.size() * 0.75, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    img->setFixedSize(675, 909);
    chkState->setChecked(false);
    cboYear->clear();
    cboYear->addItem(QString::number(taxTableYear));
    btnPrint->setEnabled(false);
    if (!db) {
        closeForUnopenedCompanyFile(this);
        return;
    }
    try {
        m_w3PrintOptions = W3PrintSelection::load(*db);
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
    }
    showPrintOptions();
    fillPreview();
}

bool FormW3::loadFormData()
{
    try {
        m_FormData = W3Totals::loadFormData(*db, cboYear->currentText().toInt());
        return true;
    } catch (const SQLiteError &error) {
        showAlert(QStringLiteral("Failed!"), QStringLiteral("The paychecks could not be read: %1").arg(error.message()));
        m_FormData = {};
        return false;
    }
}

void FormW3::fillPreview()
{
    loadFormData();
    const EmployerInfoStruct &employer = m_FormData.EmployerInfo;
    const CompanyW3InfoStruct &w3 = m_FormData.CompanyW3Info;
    const CalculatedInfoStruct &totals = m_FormData.CalculatedInfo;
    const auto [phoneArea, phone] = W3Page::splitPhoneNumber(employer.strTelephoneNumber);
    const auto [faxArea, fax] = W3Page::splitPhoneNumber(employer.strFaxNumber);
    const std::pair<const char *, QString> texts[] = {
        {"lb_a", substringTo(w3.strControlNumber, 11)},
        {"lb_c", QString::number(totals.nTotalW2Forms)},
        {"lb_d", substringTo(w3.strEstablishmentNumber, 11)},
        {"lb_e", substringTo(employer.strEmployerIdentificationNumber, 26)},
        {"lb_f", substringTo(employer.strEmployerName, 26)},
        {"lb_g1", substringTo(employer.strEmployerAddress1, 26)},
        {"lb_g2", substringTo(employer.strEmployerAddress2, 26)},
        {"lb_g3", substringTo(employer.strEmployerCity + QStringLiteral(", ") + employer.strEmployerState
                                  + QLatin1Char(' ') + employer.strEmployerZip,
                              26)},
        {"lb_h", QString()},
        {"lb_151", substringTo(employer.strEmployerState, 3)},
        {"lb_152", substringTo(employer.strEmployerStateId, 19)},
        {"lb_Contact", substringTo(employer.strContactPerson, 26)},
        {"lb_Email", substringTo(employer.strEmailAddress, 40)},
        {"lb_Telephone1", phoneArea}, {"lb_Telephone2", phone}, {"lb_Fax1", faxArea}, {"lb_Fax2", fax},
        {"lb_1", FormCents::text(totals.dTotalWages)}, {"lb_2", FormCents::text(totals.dTotalFederalIncomeTax)},
        {"lb_3", FormCents::text(totals.dTotalSocialSecurityWages)}, {"lb_4", FormCents::text(totals.dTotalSocialSecurityTax)},
        {"lb_5", FormCents::text(totals.dTotalMedicareWages)}, {"lb_6", FormCents::text(totals.dTotalMedicareTax)},
        {"lb_7", FormCents::text(totals.dTotalSocialSecurityTips)}, {"lb_8", FormCents::text(totals.dTotalAllocatedTips)},
        {"lb_10", FormCents::text(totals.dTotalDepedentCareBenefits)}, {"lb_11", FormCents::text(totals.dTotalNonqualifiedPlans)},
        {"lb_12a", FormCents::text(totals.dTotalDeferredCompensation)},
        {"lb_13", substringTo(w3.strThirdPartySickPay, 23)},
        {"lb_14", substringTo(w3.strIncomeTaxWithheldByPayerOfThirdPartySickPay, 32)},
        {"lb_16", FormCents::text(totals.dTotalStateWages)}, {"lb_17", FormCents::text(totals.dToalStateIncomeTax)},
        {"lb_18", FormCents::text(totals.dLocalWages)}, {"lb_19", FormCents::text(totals.dLocalIncomeTax)},
    };
    for (const auto &[outlet, text] : texts)
        m_labels.value(QLatin1String(outlet))->setText(text);
    m_labels.value(QStringLiteral("lb_941"))->setVisible(w3.bIsPayer941Checked);
    // No W-2 in the year: there is nothing to transmit.
    btnPrint->setEnabled(totals.nTotalW2Forms > 0);
}

void FormW3::showPrintOptions()
{
    const bool right = m_w3PrintOptions.HTOffDir == QLatin1String("Right");
    (right ? m_offsets.radioButton_Right : m_offsets.radioButton_Left)->setChecked(true);
    const bool down = m_w3PrintOptions.VTOffDir == QLatin1String("Down");
    (down ? m_offsets.radioButton_Down : m_offsets.radioButton_Up)->setChecked(true);
    m_offsets.ntb_HOV->setText(m_w3PrintOptions.HTValue.isEmpty() ? QStringLiteral("0") : m_w3PrintOptions.HTValue);
    m_offsets.ntb_VOV->setText(m_w3PrintOptions.VTValue.isEmpty() ? QStringLiteral("0") : m_w3PrintOptions.VTValue);
}

void FormW3::readPrintOptions()
{
    m_w3PrintOptions.HTOffDir = m_offsets.radioButton_Left->isChecked() ? QStringLiteral("Left") : QStringLiteral("Right");
    m_w3PrintOptions.VTOffDir = m_offsets.radioButton_Up->isChecked() ? QStringLiteral("Up") : QStringLiteral("Down");
    m_w3PrintOptions.HTValue = m_offsets.ntb_HOV->text();
    m_w3PrintOptions.VTValue = m_offsets.ntb_VOV->text();
}

void FormW3::print_Form()
{
    readPrintOptions();
    try {
        // Saved before the print panel, so the offsets stay even when the print is cancelled.
        m_w3PrintOptions.save(*db);
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
    }
    if (!loadFormData() || m_FormData.CalculatedInfo.nTotalW2Forms == 0)
        return;
    const FormDataStruct form = m_FormData;
    const W3PrintSelection offsets = m_w3PrintOptions;
    const bool severalStates = chkState->isChecked();
    printRanWithSender(PrintRun::run(this, [&](const PrintInfo &info) {
        std::vector<PageScene> pages;
        pages.push_back(W3Page::make(form, offsets, severalStates, info));
        return pages;
    }));
}

void FormW3::printRanWithSender(bool lastPagePrinted)
{
    PrintCount::countPrint(lastPagePrinted);
}

void FormW3::help_Form()
{
    openWebPage(WebPages::address(QStringLiteral("/payroll-software/print-w3-form.asp"), QStringLiteral("s=BrindlewayMAC")));
}
