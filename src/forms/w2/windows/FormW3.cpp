#include "forms/w2/windows/FormW3.h"

#include "forms/w2/W3Page.h"
#include "platform/Bundle.h"
#include "platform/Console.h"
#include "platform/WebPages.h"
#include "print/DocumentName.h"
#include "print/PageMeasures.h"
#include "print/PrintCount.h"
#include "print/PrintRun.h"
#include "store/Globals.h"
#include "store/SQLiteDatabase.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHash>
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
// Only the form is shown, not the white below it, so the window fits a 768-pixel screen.
constexpr int formPictureHeight = 660;
constexpr int shownHeight = 495;

// Preview labels, in pixels: a value's line (as wide as an employer's name of
// 37 characters), and a check box's mark.
constexpr int labelWidth = 260;
constexpr int labelHeight = 12;
constexpr int markSize = 12;

// The box of each preview label, as the form's picture captions it: a screen
// reader cannot read the picture, so it says the box with the figure.
QString boxCaption(const QString &outlet)
{
    static const QHash<QString, const char *> captions{
        {"lb_a", "a Control number"},
        {"lb_941", "b Kind of Payer: 941"},
        {"lb_NonApply", "b Kind of Employer: None apply"},
        {"lb_ThiryParty", "b Third-party sick pay"},
        {"lb_c", "c Total number of Forms W-2"},
        {"lb_d", "d Establishment number"},
        {"lb_e", "e Employer identification number (EIN)"},
        {"lb_f", "f Employer's name"},
        {"lb_g1", "g Employer's address and ZIP code, line 1"},
        {"lb_g2", "g Employer's address and ZIP code, line 2"},
        {"lb_g3", "g Employer's address and ZIP code, line 3"},
        {"lb_h", "h Other EIN used this year"},
        {"lb_151", "15 State"},
        {"lb_152", "Employer's state ID number"},
        {"lb_Contact", "Employer's contact person"},
        {"lb_Email", "Employer's email address"},
        {"lb_Telephone1", "Employer's telephone number, area code"},
        {"lb_Telephone2", "Employer's telephone number"},
        {"lb_Fax1", "Employer's fax number, area code"},
        {"lb_Fax2", "Employer's fax number"},
        {"lb_1", "1 Wages, tips, other compensation"},
        {"lb_2", "2 Federal income tax withheld"},
        {"lb_3", "3 Social security wages"},
        {"lb_4", "4 Social security tax withheld"},
        {"lb_5", "5 Medicare wages and tips"},
        {"lb_6", "6 Medicare tax withheld"},
        {"lb_7", "7 Social security tips"},
        {"lb_8", "8 Allocated tips"},
        {"lb_10", "10 Dependent care benefits"},
        {"lb_11", "11 Nonqualified plans"},
        {"lb_12a", "12a Deferred compensation"},
        {"lb_13", "13 For third-party sick pay use only"},
        {"lb_14", "14 Income tax withheld by payer of third-party sick pay"},
        {"lb_16", "16 State wages, tips, etc."},
        {"lb_17", "17 State income tax"},
        {"lb_18", "18 Local wages, tips, etc."},
        {"lb_19", "19 Local income tax"},
    };
    return QString::fromLatin1(captions.value(outlet));
}

} // namespace

FormW3::FormW3(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Window_W3"));
    setWindowTitle(tr("W-3"));
    buildWindow();
    viewDidLoad();
}

FormW3::~FormW3() = default;

QLabel *FormW3::previewLabel(const W3Page::Value &value)
{
    static const std::vector<QPointF> at = W3Page::printPositions(W3PrintSelection());
    auto *label = new QLabel(img);
    label->setObjectName(QLatin1String(value.outlet));
    QFont font = label->font();
    font.setPointSizeF(7);
    label->setFont(font);
    const QPointF point = W3Page::anchor(value, at);
    const QPoint onPicture(int(point.x() * pictureScale),
                           int((PageMeasures::formPageHeight - point.y()) * pictureScale));
    if (value.kind == W3Page::Value::Kind::CheckMark) {
        // A mark in the middle of its check box, as printed.
        label->setAlignment(Qt::AlignCenter);
        label->resize(markSize, markSize);
        label->move(onPicture - QPoint(markSize / 2, markSize / 2));
    } else {
        // The value's bottom-left corner at its print position.
        label->resize(labelWidth, labelHeight);
        label->move(onPicture - QPoint(0, labelHeight));
    }
    m_labels.insert(QLatin1String(value.outlet), label);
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
    for (const W3Page::Value &value : W3Page::values(FormDataStruct(), false))
        previewLabel(value);
    connect(chkState, &QCheckBox::toggled, this, &FormW3::showPreview);

    QPushButton *help = OutletControls::button(this, QStringLiteral("btnHelp"), tr("Help"), &FormW3::help_Form);
    btnPrint = OutletControls::button(this, QStringLiteral("btnPrint"), tr("Print"), &FormW3::print_Form);
    QPushButton *closeButton = OutletControls::button(this, QStringLiteral("btnClose"), tr("Close"), &QDialog::close);
    for (QPushButton *button : {help, btnPrint, closeButton})
        button->setAutoDefault(false);
    layout->addLayout(OutletControls::buttonRow({help}, {btnPrint, closeButton}));
    // The shift controls are made with the window, before the year.
    OutletControls::tabInLayoutOrder(*layout);
}

void FormW3::viewDidLoad()
{
    const QPixmap picture(Bundle::resourcePath(QStringLiteral("forms/W3.png")));
    if (picture.isNull())
        Console::print(QStringLiteral("The W-3 picture is missing"));
    else
        img->setPixmap(picture.copy(0, 0, picture.width(), formPictureHeight)
                           .scaled(QSize(675, shownHeight), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    img->setFixedSize(675, shownHeight);
    cboYear->clear();
    cboYear->addItem(QString::number(taxTableYear));
    btnPrint->setEnabled(false);
    db = companyFileOrClose(this);
    if (!db)
        return;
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
        showAlert(QStringLiteral("Failed!"),
                  QStringLiteral("The paychecks could not be read: %1").arg(error.message()));
        m_FormData = {};
        return false;
    }
}

void FormW3::fillPreview()
{
    loadFormData();
    // The several-states box follows the W-2s; the user may still change it before printing.
    chkState->setChecked(m_FormData.CalculatedInfo.states.size() > 1);
    showPreview();
    // No W-2 in the year: there is nothing to transmit.
    btnPrint->setEnabled(m_FormData.CalculatedInfo.nTotalW2Forms > 0);
}

void FormW3::showPreview()
{
    for (const W3Page::Value &value : W3Page::values(m_FormData, chkState->isChecked())) {
        const QString outlet = QLatin1String(value.outlet);
        QLabel *label = m_labels.value(outlet);
        label->setText(value.text);
        const QString box = boxCaption(outlet);
        label->setAccessibleName(value.text.trimmed().isEmpty() ? box : box + QStringLiteral(": ") + value.text);
    }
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
    m_w3PrintOptions.HTOffDir
        = m_offsets.radioButton_Left->isChecked() ? QStringLiteral("Left") : QStringLiteral("Right");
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
    const QString document = DocumentName::ofYear(QStringLiteral("W-3"), cboYear->currentText().toInt());
    printRanWithSender(PrintRun::run(this, document, [&](const PrintInfo &info) {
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
    openWebPage(
        WebPages::address(QStringLiteral("/payroll-software/print-w3-form.asp"), QStringLiteral("s=BrindlewayMAC")));
}
