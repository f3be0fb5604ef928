#include "checks/windows/AccountSetUpController.h"

#include "checks/AlignmentPage.h"
#include "checks/CheckImageFiles.h"
#include "checks/MicrLine.h"
#include "platform/Console.h"
#include "platform/FileChooser.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "platform/Storyboard.h"
#include "platform/WebPages.h"
#include "print/PrintFonts.h"
#include "print/PrintRun.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"
#include "widgets/InvalidFieldMark.h"
#include "widgets/OutletControls.h"
#include "widgets/UnsavedEdits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>

namespace {

const QString imageInformation = QStringLiteral(
    "Select your signature image. If you do not need this image, click the trash can icon. You can only use image "
    "files (.bmp, .jpg, .png) for the logo and signature");

// The text without the characters a MICR field does not take.
QString micrCharactersOnly(const QString &text)
{
    QString kept;
    for (const QChar character : text) {
        if (QLatin1String(MicrLine::micrCharacters).contains(character))
            kept.append(character);
    }
    return kept;
}

QFont micrFont(qreal size)
{
    return PrintFonts::font(QLatin1String(PrintFonts::micrFamilyUpper), size);
}

} // namespace

AccountSetUpController::AccountSetUpController(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Id_View_CheckSetup"));
    m_edits = new UnsavedEdits(this);
    buildForm();
    m_edits->watch();
    NotificationCenter::defaultCenter().observe(Notifications::refresh, this,
                                                [this](const QVariant &) { LoadContent(); });
}

QLineEdit *AccountSetUpController::addField(const char *outlet, const QString &caption)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(QLatin1String(outlet));
    field->setAccessibleName(caption);
    return field;
}

AccountSetUpController::Distance AccountSetUpController::addDistance(const char *fieldOutlet, const char *stepperOutlet,
                                                                     const QString &caption)
{
    Distance distance{addField(fieldOutlet, caption), new QDoubleSpinBox(this)};
    distance.stepper->setObjectName(QLatin1String(stepperOutlet));
    distance.stepper->setAccessibleName(caption + QStringLiteral(" stepper"));
    distance.stepper->setRange(-10, 10);
    distance.stepper->setSingleStep(0.01);
    distance.stepper->setDecimals(2);
    // As wide as its widest value ("-10.00"), which it shows whole.
    distance.stepper->setMinimumWidth(distance.stepper->sizeHint().width());
    distance.stepper->setKeyboardTracking(false);
    QLineEdit *field = distance.field;
    QDoubleSpinBox *stepper = distance.stepper;
    connect(stepper, &QDoubleSpinBox::valueChanged, field, [this, field](double value) {
        field->setText(QString::number(value));
        markInvalidField(field, false);
        m_edits->markEdited();
    });
    connect(field, &QLineEdit::editingFinished, stepper, [field, stepper] {
        bool number = false;
        const double value = field->text().trimmed().toDouble(&number);
        if (!number)
            return;
        const QSignalBlocker quiet(stepper);
        stepper->setValue(value);
    });
    return distance;
}

void AccountSetUpController::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold"));
    layout->addWidget(titleLabel);
    lbLoadProblem = new QLabel(this);
    lbLoadProblem->setObjectName(QStringLiteral("lbLoadProblem"));
    lbLoadProblem->setWordWrap(true);
    lbLoadProblem->hide();
    layout->addWidget(lbLoadProblem);

    auto *columns = new QHBoxLayout;
    auto *bankBox = new QGroupBox(QStringLiteral("Bank"), this);
    auto *bank = new QFormLayout(bankBox);
    bankNameField = addField("bankNameField", QStringLiteral("Bank name"));
    bankAddress1Field = addField("bankAddress1Field", QStringLiteral("Bank address line 1"));
    bankAddress2Field = addField("bankAddress2Field", QStringLiteral("Bank address line 2"));
    bankAddress3Field = addField("bankAddress3Field", QStringLiteral("Bank address line 3"));
    transitCodeField = addField("transitCodeField", QStringLiteral("Transit code"));
    routingNumberField = addField("routingNumberField", QStringLiteral("Routing number"));
    bankAccountField = addField("bankAccountField", QStringLiteral("Account number"));
    checkRouteField = addField("checkRouteField", QStringLiteral("Check route"));
    currentCheckNumberField = addField("currentCheckNumberField", QStringLiteral("Current check number"));
    for (QLineEdit *micr : {routingNumberField, bankAccountField, checkRouteField})
        micr->setFont(micrFont(13));
    bank->addRow(QStringLiteral("Bank name"), bankNameField);
    bank->addRow(QStringLiteral("Address"), bankAddress1Field);
    bank->addRow(QString(), bankAddress2Field);
    bank->addRow(QString(), bankAddress3Field);
    auto *transitRow = new QHBoxLayout;
    transitRow->addWidget(transitCodeField);
    transitRow->addWidget(OutletControls::symbolButton(this, QStringLiteral("transitCodeInformationButton"),
                                                       QStringLiteral("?"), QStringLiteral("About the transit code"),
                                                       &AccountSetUpController::transitCodeInformationClicked));
    bank->addRow(QStringLiteral("Transit code"), transitRow);
    bank->addRow(QStringLiteral("Routing number"), routingNumberField);
    bank->addRow(QStringLiteral("Account number"), bankAccountField);
    bank->addRow(QStringLiteral("Check route"), checkRouteField);
    bank->addRow(QStringLiteral("Current check number"), currentCheckNumberField);
    previewLabel = new QLabel(this);
    previewLabel->setObjectName(QStringLiteral("previewLabel"));
    previewLabel->setFont(micrFont(13));
    bank->addRow(QStringLiteral("MICR line"), previewLabel);
    auto *legend = new QLabel(QStringLiteral("a transit   b amount   c on-us   d dash"), this);
    legend->setObjectName(QStringLiteral("aText"));
    bank->addRow(QString(), legend);
    columns->addWidget(bankBox);
    for (QLineEdit *field : {routingNumberField, bankAccountField, checkRouteField, currentCheckNumberField}) {
        connect(field, &QLineEdit::textEdited, this, [this, field](const QString &text) {
            if (field != currentCheckNumberField) {
                const QString kept = micrCharactersOnly(text);
                if (kept != text)
                    field->setText(kept);
            }
            updatePreview();
        });
    }

    auto *printBox = new QGroupBox(QStringLiteral("Printing"), this);
    auto *printing = new QGridLayout(printBox);
    offsetLeft = addDistance("offsetLeftField", "offsetLeftStepper", QStringLiteral("Left offset"));
    offsetRight = addDistance("offsetRightField", "offsetRigthStepper", QStringLiteral("Right offset"));
    offsetTop = addDistance("offsetTopField", "offsetTopStepper", QStringLiteral("Upward offset"));
    offsetDown = addDistance("offsetDownField", "offsetDownStepper", QStringLiteral("Downward offset"));
    checkMargin = addDistance("checkMarginField", "checkMarginStepper", QStringLiteral("Check margin"));
    int row = 0;
    for (const auto &[distance, caption] : {std::pair{&offsetLeft, "Left offset (inches)"},
                                            {&offsetRight, "Right offset (inches)"},
                                            {&offsetTop, "Upward offset (inches)"},
                                            {&offsetDown, "Downward offset (inches)"},
                                            {&checkMargin, "Check margin (inches)"}}) {
        printing->addWidget(new QLabel(QLatin1String(caption), this), row, 0);
        printing->addWidget(distance->field, row, 1);
        printing->addWidget(distance->stepper, row, 2);
        ++row;
    }
    checkPositionPopUp = new QComboBox(this);
    checkPositionPopUp->setObjectName(QStringLiteral("checkPositionPopUp"));
    checkPositionPopUp->setAccessibleName(QStringLiteral("Check position"));
    checkPositionPopUp->addItems(
        {QStringLiteral("Top"), QStringLiteral("Middle"), QStringLiteral("Bottom"), QStringLiteral("3-per-page")});
    connect(checkPositionPopUp, &QComboBox::activated, m_edits, &UnsavedEdits::markEdited);
    printing->addWidget(new QLabel(QStringLiteral("Check position"), this), row, 0);
    printing->addWidget(checkPositionPopUp, row++, 1);
    blackCheckCheckBox = new QCheckBox(QStringLiteral("Blank check stock"), this);
    blackCheckCheckBox->setObjectName(QStringLiteral("blackCheckCheckBox"));
    printing->addWidget(blackCheckCheckBox, row++, 0, 1, 3);
    ckMaskSSN = new QCheckBox(QStringLiteral("Mask the SSN on pay stubs"), this);
    ckMaskSSN->setObjectName(QStringLiteral("ckMaskSSN"));
    printing->addWidget(ckMaskSSN, row++, 0, 1, 3);
    printing->addWidget(OutletControls::button(this, QStringLiteral("printAligmentButton"),
                                               QStringLiteral("Print Alignment Page"),
                                               &AccountSetUpController::printCheckAligmentClicked),
                        row++, 0, 1, 2);
    printing->addWidget(OutletControls::button(this, QStringLiteral("checkLayoutButton"),
                                               QStringLiteral("Check Layout..."),
                                               &AccountSetUpController::checkLayoutSetup_Clicked),
                        row++, 0, 1, 2);
    columns->addWidget(printBox);
    layout->addLayout(columns);

    auto *companyBox = new QGroupBox(QStringLiteral("Company on checks"), this);
    auto *company = new QGridLayout(companyBox);
    companyNameField = addField("companyNameField", QStringLiteral("Company line 1"));
    companyAddress1Field = addField("companyAddress1Field", QStringLiteral("Company line 2"));
    companyAddressLine2Field = addField("companyAddressLine2Field", QStringLiteral("Company line 3"));
    companyAddressLine3Field = addField("companyAddressLine3Field", QStringLiteral("Company line 4"));
    company->addWidget(companyNameField, 0, 0);
    company->addWidget(companyAddress1Field, 1, 0);
    company->addWidget(companyAddressLine2Field, 2, 0);
    company->addWidget(companyAddressLine3Field, 3, 0);
    logoImagePathField = addField("logoImagePathField", QStringLiteral("Logo image"));
    signatureField = addField("signatureField", QStringLiteral("Signature image"));
    logoImagePathField->setReadOnly(true);
    signatureField->setReadOnly(true);
    const auto imageRow = [this, company](int at, const QString &caption, QLineEdit *field, QPushButton *choose,
                                          QPushButton *clear, const char *informationOutlet) {
        company->addWidget(new QLabel(caption, this), at, 1);
        company->addWidget(field, at, 2);
        OutletControls::nameForRow(*choose, caption);
        company->addWidget(choose, at, 3);
        company->addWidget(clear, at, 4);
        QPushButton *information
            = OutletControls::symbolButton(this, QLatin1String(informationOutlet), QStringLiteral("?"),
                                           QStringLiteral("About the %1 image").arg(caption.toLower()),
                                           &AccountSetUpController::imageInformationClicked);
        company->addWidget(information, at, 5);
        // Tab reads the row from its field to its last button, then the next row.
        QWidget::setTabOrder(field, choose);
        QWidget::setTabOrder(choose, clear);
        QWidget::setTabOrder(clear, information);
    };
    QPushButton *chooseLogo = OutletControls::button(this, QStringLiteral("logoButton"), QStringLiteral("Choose..."),
                                                     &AccountSetUpController::logoImagePathClicked);
    imageRow(0, QStringLiteral("Logo"), logoImagePathField, chooseLogo,
             OutletControls::symbolButton(this, QStringLiteral("deleteLogoButton"), QStringLiteral("\u2715"),
                                          QStringLiteral("Clear the logo"), &AccountSetUpController::deleteLogoPath),
             "logoInforationButton");
    QPushButton *chooseSignature
        = OutletControls::button(this, QStringLiteral("signatureButton"), QStringLiteral("Choose..."),
                                 &AccountSetUpController::signaturePathButtonClicked);
    imageRow(1, QStringLiteral("Signature"), signatureField, chooseSignature,
             OutletControls::symbolButton(this, QStringLiteral("deleteSignatureButton"), QStringLiteral("\u2715"),
                                          QStringLiteral("Clear the signature"),
                                          &AccountSetUpController::deleteSignaturePath),
             "signatureInformationButton");
    layout->addWidget(companyBox);

    layout->addStretch();
    updateButton = OutletControls::button(this, QStringLiteral("updateButton"), QStringLiteral("Save"),
                                          &AccountSetUpController::updateClicked);
    layout->addLayout(OutletControls::buttonRow(
        {OutletControls::symbolButton(this, QStringLiteral("helpButton"), QStringLiteral("?"),
                                      QStringLiteral("Check setup help"), &AccountSetUpController::helpClicked)},
        {updateButton}));
}

void AccountSetUpController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    LoadContent();
}

void AccountSetUpController::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    NotificationCenter::defaultCenter().post(Notifications::updateCheckTable);
    NotificationCenter::defaultCenter().post(Notifications::updateAll);
}

void AccountSetUpController::LoadContent()
{
    titleLabel->setText(CheckSetup::heading(CompanyConnections::fileName()));
    clearMarks();
    try {
        showValues(CheckSetup::load(*CompanyConnections::current()));
        m_edits->markSaved();
        lbLoadProblem->hide();
        updateButton->setEnabled(true);
    } catch (const SQLiteError &error) {
        lbLoadProblem->setText(QStringLiteral("The check setup could not be read: ") + error.message());
        lbLoadProblem->show();
        updateButton->setEnabled(false);
    }
}

void AccountSetUpController::clearMarks()
{
    for (QLineEdit *field : {logoImagePathField, signatureField, currentCheckNumberField, offsetLeft.field,
                             offsetRight.field, offsetTop.field, offsetDown.field, checkMargin.field})
        markInvalidField(field, false);
}

void AccountSetUpController::showValues(const CheckSetupValues &values)
{
    bankNameField->setText(values.bankName);
    bankAddress1Field->setText(values.bankInfo1);
    bankAddress2Field->setText(values.bankInfo2);
    bankAddress3Field->setText(values.bankInfo3);
    transitCodeField->setText(values.transitCode);
    routingNumberField->setText(values.routingNumber);
    bankAccountField->setText(values.accountNumber);
    currentCheckNumberField->setText(values.currentCheckNumber);
    m_loadedCheckNumber = values.currentCheckNumber;
    for (const auto &[distance, text] : {std::pair{&offsetLeft, values.offsetLeft},
                                         {&offsetRight, values.offsetRight},
                                         {&offsetTop, values.offsetUp},
                                         {&offsetDown, values.offsetDown},
                                         {&checkMargin, values.checkMargin}}) {
        distance->field->setText(text);
        const QSignalBlocker quiet(distance->stepper);
        distance->stepper->setValue(text.toDouble());
    }
    logoImagePathField->setText(values.logo);
    signatureField->setText(values.signature);
    companyNameField->setText(values.company1);
    companyAddress1Field->setText(values.company2);
    companyAddressLine2Field->setText(values.company3);
    companyAddressLine3Field->setText(values.company4);
    blackCheckCheckBox->setChecked(values.blankStock);
    ckMaskSSN->setChecked(values.maskSSN);
    checkPositionPopUp->setCurrentIndex(checkPositionPopUp->findText(values.checkPosition));
    checkRouteField->setText(values.checkRoute);
    previewLabel->setText(
        micrLine(values.routingNumber, values.accountNumber, values.previewCheckNumber, values.checkRoute).whole());
}

CheckSetupValues AccountSetUpController::enteredValues() const
{
    CheckSetupValues values;
    values.bankName = bankNameField->text();
    values.bankInfo1 = bankAddress1Field->text();
    values.bankInfo2 = bankAddress2Field->text();
    values.bankInfo3 = bankAddress3Field->text();
    values.transitCode = transitCodeField->text();
    values.routingNumber = routingNumberField->text();
    values.accountNumber = bankAccountField->text();
    values.currentCheckNumber = currentCheckNumberField->text();
    values.offsetLeft = offsetLeft.field->text();
    values.offsetRight = offsetRight.field->text();
    values.offsetUp = offsetTop.field->text();
    values.offsetDown = offsetDown.field->text();
    values.logo = logoImagePathField->text();
    values.signature = signatureField->text();
    values.company1 = companyNameField->text();
    values.company2 = companyAddress1Field->text();
    values.company3 = companyAddressLine2Field->text();
    values.company4 = companyAddressLine3Field->text();
    values.blankStock = blackCheckCheckBox->isChecked();
    values.checkPosition
        = checkPositionPopUp->currentIndex() < 0 ? QStringLiteral("Top") : checkPositionPopUp->currentText();
    values.maskSSN = ckMaskSSN->isChecked();
    values.checkRoute = checkRouteField->text();
    values.checkMargin = checkMargin.field->text();
    return values;
}

void AccountSetUpController::updatePreview()
{
    previewLabel->setText(micrLine(routingNumberField->text(), bankAccountField->text(),
                                   currentCheckNumberField->text().toLongLong(), checkRouteField->text())
                              .whole());
}

bool AccountSetUpController::checkImagePath(QLineEdit *field, const QString &message, const QString &information)
{
    const QString problem = CheckImageFiles::pathProblem(field->text());
    if (problem.isEmpty())
        return true;
    showAlert(message, information);
    markInvalidField(field, true);
    return false;
}

void AccountSetUpController::updateClicked()
{
    clearMarks();
    if (!checkImagePath(logoImagePathField, QStringLiteral("The logo path entered does not exist"),
                        QStringLiteral("The path you selected does not exist, either delete the logo path field you "
                                       "entered or selected a new one")))
        return;
    if (!checkImagePath(signatureField, QStringLiteral("The signature path entered does not exist"),
                        QStringLiteral("The signature you selected does not exist, either delete the signature path "
                                       "field you entered or selected a new one")))
        return;
    const CheckSetupValues values = enteredValues();
    if (const CheckSetup::Problem problem = CheckSetup::problem(values); !problem.message.isEmpty()) {
        const std::array<std::pair<CheckSetup::Entry, QLineEdit *>, 6> entries{{
            {CheckSetup::Entry::CheckNumber, currentCheckNumberField},
            {CheckSetup::Entry::OffsetLeft, offsetLeft.field},
            {CheckSetup::Entry::OffsetRight, offsetRight.field},
            {CheckSetup::Entry::OffsetUp, offsetTop.field},
            {CheckSetup::Entry::OffsetDown, offsetDown.field},
            {CheckSetup::Entry::CheckMargin, checkMargin.field},
        }};
        for (const auto &[entry, field] : entries)
            markInvalidField(field, entry == problem.entry);
        showAlert(QStringLiteral("The check setup cannot be saved"), problem.message);
        return;
    }
    CheckImageFiles images(CompanyConnections::folder());
    QString failed;
    if (logoPathChanged)
        failed = images.stage(QStringLiteral("logo"), values.logo);
    if (failed.isEmpty() && signaturePathChanged)
        failed = images.stage(QStringLiteral("signature"), values.signature);
    if (failed.isEmpty()) {
        try {
            CheckSetup::save(*CompanyConnections::current(), values, values.currentCheckNumber != m_loadedCheckNumber);
        } catch (const SQLiteError &error) {
            failed = error.message();
        }
    }
    if (failed.isEmpty())
        failed = images.commit();
    if (!failed.isEmpty()) {
        Console::print(failed);
        showAlert(QStringLiteral("Error"), failed);
        return;
    }
    m_loadedCheckNumber = values.currentCheckNumber;
    logoPathChanged = false;
    signaturePathChanged = false;
    m_edits->markSaved();
    showAlert(QStringLiteral("Updated"), QStringLiteral("Your information has been updated"));
}

void AccountSetUpController::chooseImage(QLineEdit *field, bool &changed, const QString &title)
{
    FilePanelOptions options;
    options.title = title;
    options.fileTypes = {QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("gif")};
    const QString path = FileChooser::current().chooseFileToOpen(options);
    if (path.isEmpty())
        return;
    if (const QString problem = CheckImageFiles::pathProblem(path); !problem.isEmpty()) {
        showAlert(QStringLiteral("The image cannot be used"), path + QLatin1Char(' ') + problem + QLatin1Char('.'));
        return;
    }
    field->setText(path);
    markInvalidField(field, false);
    changed = true;
    m_edits->markEdited();
}

void AccountSetUpController::logoImagePathClicked()
{
    chooseImage(logoImagePathField, logoPathChanged, QStringLiteral("Choose your logo image"));
}

void AccountSetUpController::signaturePathButtonClicked()
{
    chooseImage(signatureField, signaturePathChanged, QStringLiteral("Choose your signature image"));
}

void AccountSetUpController::clearImage(QLineEdit *field, bool &changed, const QString &message)
{
    if (!confirmAlert(message, QStringLiteral("Are you sure? The actual image will NOT be deleted, just the field."),
                      QStringLiteral("Cancel"), QStringLiteral("Delete")))
        return;
    field->clear();
    markInvalidField(field, false);
    changed = true;
    m_edits->markEdited();
}

void AccountSetUpController::deleteLogoPath()
{
    clearImage(logoImagePathField, logoPathChanged, QStringLiteral("Delete logo image path field"));
}

void AccountSetUpController::deleteSignaturePath()
{
    clearImage(signatureField, signaturePathChanged, QStringLiteral("Delete signature image path field"));
}

void AccountSetUpController::transitCodeInformationClicked()
{
    showAlert(QStringLiteral("Information"),
              QStringLiteral("You can leave this field blank. US banks no longer use this information to process "
                             "checks. If you already have this data on previous checks you can enter it here."));
}

void AccountSetUpController::imageInformationClicked()
{
    showAlert(QStringLiteral("Information"), imageInformation);
}

void AccountSetUpController::printCheckAligmentClicked()
{
    PrintRun::run(
        window(), QStringLiteral("Check Alignment"),
        [](const PrintInfo &info) {
            std::vector<PageScene> pages;
            pages.push_back(makeAlignmentPage(info));
            return pages;
        },
        SheetFit::ActualSize, QPageLayout::Landscape);
}

void AccountSetUpController::checkLayoutSetup_Clicked()
{
    runModalWindow(QStringLiteral("Main"), QStringLiteral("Id_Window_LayoutSetup"));
}

void AccountSetUpController::helpClicked()
{
    openWebPageAndPrint(WebPages::address(QStringLiteral("/payroll-software/paycheck-account-setup.asp"),
                                          QStringLiteral("s=BrindlewayMac")));
}
