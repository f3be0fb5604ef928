#include "checkwriter/windows/addCheckViewController.h"

#include "checks/CheckAmount.h"
#include "checks/CheckSetup.h"
#include "checkwriter/CheckAmountEntry.h"
#include "checkwriter/WrittenChecks.h"
#include "checkwriter/windows/CategoryWindow.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "platform/Storyboard.h"
#include "platform/UserDefaults.h"
#include "platform/WebPages.h"
#include "store/CompanyConnections.h"
#include "store/SQLiteError.h"
#include "widgets/Alerts.h"
#include "widgets/DateField.h"
#include "widgets/InvalidFieldMark.h"
#include "widgets/OutletControls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLabel *headerLabel(QWidget *parent, const char *outlet)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(outlet));
    return label;
}

QLineEdit *field(QWidget *parent, const char *outlet, const QString &accessibleName)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(outlet));
    edit->setAccessibleName(accessibleName);
    return edit;
}

// The amount as the editor shows a stored one: the shortest decimals, at least one (100.0).
QString shownAmount(double amount)
{
    const qint64 cents = CheckAmount::cents(amount);
    QString text = QString::number(double(cents) / 100.0, 'f', 2);
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0")))
        text.chop(1);
    return text;
}

} // namespace

addCheckViewController::addCheckViewController(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Windows"));
    setWindowTitle(QStringLiteral("Write Check"));
    buildForm();
    const std::shared_ptr<const SQLiteDatabase> db = companyFileOrClose(this);
    if (!db) {
        m_closeWithoutAsking = true;
        return;
    }
    try {
        fillHeader(*db);
        rebuildPayees(*db);
        updateCategories();
        readHandOver(*db);
    } catch (const SQLiteError &error) {
        closeUnopened(QStringLiteral("The company file could not be read"), error.describe());
    }
    NotificationCenter::defaultCenter().observe(Notifications::updateCategories, this,
                                                [this](const QVariant &) { updateCategories(); });
}

void addCheckViewController::buildForm()
{
    using OutletControls::button;
    BankName = headerLabel(this, "BankName");
    BankAddress = headerLabel(this, "BankAddress");
    BankAddress2 = headerLabel(this, "BankAddress2");
    BankAddress3 = headerLabel(this, "BankAddress3");
    CheckNumber = headerLabel(this, "CheckNumber");
    FractionalNumber = headerLabel(this, "FractionalNumber");
    CompanyName = headerLabel(this, "CompanyName");
    AddressLine1 = headerLabel(this, "AddressLine1");
    AddressLine2 = headerLabel(this, "AddressLine2");
    PhoneNumber = headerLabel(this, "PhoneNumber");
    amountString = headerLabel(this, "amountString");

    PayOrderInput = new QComboBox(this);
    PayOrderInput->setObjectName(QStringLiteral("PayOrderInput"));
    PayOrderInput->setEditable(true);
    PayOrderInput->setInsertPolicy(QComboBox::NoInsert);
    PayOrderInput->setAccessibleName(QStringLiteral("Pay to the order of"));
    DollarAmount = field(this, "DollarAmount", QStringLiteral("Amount"));
    PayeeName = field(this, "PayeeName", QStringLiteral("Payee name"));
    InputAddressLine1 = field(this, "InputAddressLine1", QStringLiteral("Address line 1"));
    InputAddressLine2 = field(this, "InputAddressLine2", QStringLiteral("Address line 2"));
    InputAddressLine3 = field(this, "InputAddressLine3", QStringLiteral("Address line 3"));
    Memo = field(this, "Memo", QStringLiteral("Memo"));
    Note1 = field(this, "Note1", QStringLiteral("Note 1"));
    Note2 = field(this, "Note2", QStringLiteral("Note 2"));
    Category = new QComboBox(this);
    Category->setObjectName(QStringLiteral("Category"));
    Category->setAccessibleName(QStringLiteral("Category"));
    DatePicker = new DateField(this);
    DatePicker->setObjectName(QStringLiteral("DatePicker"));
    DatePicker->setAccessibleName(QStringLiteral("Date"));
    DatePicker->setDateTime(Clock::now());

    auto *header = new QGridLayout;
    int row = 0;
    for (QLabel *label : {CompanyName, AddressLine1, AddressLine2, PhoneNumber})
        header->addWidget(label, row++, 0);
    row = 0;
    for (QLabel *label : {BankName, BankAddress, BankAddress2, BankAddress3})
        header->addWidget(label, row++, 1);
    header->addWidget(CheckNumber, 0, 2);
    header->addWidget(FractionalNumber, 1, 2);
    header->addWidget(OutletControls::symbolButton(this, QStringLiteral("InfoButton"), QStringLiteral("?"),
                                                   QStringLiteral("About the check number"),
                                                   &addCheckViewController::InfoClicked),
                      2, 2);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Date:"), DatePicker);
    form->addRow(QStringLiteral("Pay to the Order of:"), PayOrderInput);
    form->addRow(QStringLiteral("Amount: $"), DollarAmount);
    form->addRow(QString(), amountString);
    form->addRow(QStringLiteral("Name:"), PayeeName);
    form->addRow(QStringLiteral("Address:"), InputAddressLine1);
    form->addRow(QString(), InputAddressLine2);
    form->addRow(QString(), InputAddressLine3);
    form->addRow(QStringLiteral("Memo:"), Memo);
    auto *categoryRow = new QHBoxLayout;
    categoryRow->addWidget(Category, 1);
    categoryRow->addWidget(
        button(this, QStringLiteral("Edit"), QStringLiteral("Edit"), &addCheckViewController::EditClicked));
    form->addRow(QStringLiteral("Category:"), categoryRow);
    form->addRow(QStringLiteral("Note 1:"), Note1);
    form->addRow(QStringLiteral("Note 2:"), Note2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(form);
    layout->addLayout(OutletControls::buttonRow(
        {button(this, QStringLiteral("helpButton"), QStringLiteral("Help"), &addCheckViewController::helpClicked)},
        {button(this, QStringLiteral("Cancel"), QStringLiteral("Cancel"), &addCheckViewController::CancelClicked),
         button(this, QStringLiteral("Save"), QStringLiteral("Save"), &addCheckViewController::SaveClicked)}));
    // The fields are made before the rows they stand in: Tab takes them as laid out.
    OutletControls::tabInLayoutOrder(*layout);

    CategoryWindow::keepReturnInFields(this);
    connect(PayOrderInput, &QComboBox::activated, this, &addCheckViewController::payeeChosen);
    connect(PayOrderInput->lineEdit(), &QLineEdit::editingFinished, this, &addCheckViewController::payeeChosen);
    connect(DollarAmount, &QLineEdit::editingFinished, this, &addCheckViewController::amountEdited);
}

void addCheckViewController::fillHeader(const SQLiteDatabase &db)
{
    const CheckSetupValues setup = CheckSetup::load(db);
    onCheck = WrittenChecks::currentCheckNumber(db);
    showCheckNumber();
    BankName->setText(setup.bankName);
    BankAddress->setText(setup.bankInfo1);
    BankAddress2->setText(setup.bankInfo2);
    BankAddress3->setText(setup.bankInfo3);
    FractionalNumber->setText(setup.transitCode);
    CompanyName->setText(setup.company1);
    AddressLine1->setText(setup.company2);
    AddressLine2->setText(setup.company3);
    PhoneNumber->setText(setup.company4);
}

void addCheckViewController::showCheckNumber()
{
    CheckNumber->setText(QStringLiteral("No.   ") + QString::number(onCheck));
}

void addCheckViewController::readHandOver(const SQLiteDatabase &db)
{
    editCall = UserDefaults::boolValue(QStringLiteral("EditCall"));
    duplicateCall = UserDefaults::boolValue(QStringLiteral("DuplicateCall"));
    if (!editCall && !duplicateCall)
        return;
    UserDefaults::setValue(QStringLiteral("EditCall"), false);
    UserDefaults::setValue(QStringLiteral("DuplicateCall"), false);
    editCheck = WrittenChecks::find(db, UserDefaults::integerValue(QStringLiteral("EditCheck")));
    if (!editCheck) {
        closeUnopened(QStringLiteral("Check not found"), QStringLiteral("The check is no longer in the company file."));
        editCall = duplicateCall = false;
        return;
    }
    fillFrom(*editCheck);
    if (!editCall)
        return;
    DatePicker->setDateTime(editCheck->date);
    onCheck = editCheck->checkNumber;
    showCheckNumber();
    serialNumber = editCheck->serialNumber;
}

void addCheckViewController::fillFrom(const Check &check)
{
    PayOrderInput->setEditText(check.payee);
    DollarAmount->setText(shownAmount(check.amount));
    amountString->setText(amountInWords(check.amount).trimmed());
    PayeeName->setText(check.payeeName);
    InputAddressLine1->setText(check.address1);
    InputAddressLine2->setText(check.address2);
    InputAddressLine3->setText(check.address3);
    Memo->setText(check.memo);
    chooseCategory(check.category);
    Note1->setText(check.note1);
    Note2->setText(check.note2);
}

void addCheckViewController::rebuildPayees(const SQLiteDatabase &db)
{
    const QString typed = PayOrderInput->currentText();
    PayOrderInput->clear();
    for (const QString &payee : WrittenChecks::payees(db))
        PayOrderInput->addItem(payee);
    PayOrderInput->setCurrentIndex(-1);
    PayOrderInput->setEditText(typed);
}

void addCheckViewController::updateCategories()
{
    const qint64 chosen = chosenCategory();
    try {
        categories = CheckCategories::byName(*CompanyConnections::current());
    } catch (const SQLiteError &error) {
        Console::print(QStringLiteral("Error: ") + error.describe());
        categories.clear();
    }
    Category->clear();
    Category->addItem(QStringLiteral("None Selected"));
    for (const CheckCategories::Category &category : categories)
        Category->addItem(category.name);
    chooseCategory(chosen);
}

void addCheckViewController::chooseCategory(qint64 id)
{
    Category->setCurrentIndex(0);
    for (std::size_t i = 0; i < categories.size(); ++i)
        if (categories[i].id == id)
            Category->setCurrentIndex(int(i) + 1);
}

qint64 addCheckViewController::chosenCategory() const
{
    const int item = Category->currentIndex();
    if (item < 1 || std::size_t(item) > categories.size())
        return 0;
    return categories[std::size_t(item) - 1].id;
}

void addCheckViewController::payeeChosen()
{
    try {
        const std::optional<Check> earlier
            = WrittenChecks::firstCheckToPayee(*CompanyConnections::current(), PayOrderInput->currentText());
        if (!earlier)
            return;
        PayeeName->setText(earlier->payeeName);
        InputAddressLine1->setText(earlier->address1);
        InputAddressLine2->setText(earlier->address2);
        InputAddressLine3->setText(earlier->address3);
    } catch (const SQLiteError &error) {
        Console::print(QStringLiteral("Error: ") + error.describe());
    }
}

void addCheckViewController::amountEdited()
{
    amountString->setText(CheckAmountEntry::words(DollarAmount->text()));
}

std::optional<Check> addCheckViewController::checkToSave()
{
    markInvalidField(PayOrderInput, false);
    markInvalidField(DollarAmount, false);
    const QString payee = PayOrderInput->currentText();
    if (payee.isEmpty()) {
        showAlert(QStringLiteral("Pay Order Name Blank"),
                  QStringLiteral("Please enter pay order name before trying to save. This field cannot be blank"));
        markInvalidField(PayOrderInput, true);
        return std::nullopt;
    }
    const CheckAmountEntry amount = CheckAmountEntry::read(DollarAmount->text());
    if (amount.refusal) {
        showAlert(amount.refusal->message, amount.refusal->information);
        markInvalidField(DollarAmount, true);
        return std::nullopt;
    }
    Check check;
    check.checkNumber = onCheck;
    check.payee = payee;
    check.amount = amount.dollars();
    check.memo = Memo->text();
    check.note1 = Note1->text();
    check.note2 = Note2->text();
    check.date = DatePicker->dateTime();
    check.payeeName = PayeeName->text();
    check.address1 = InputAddressLine1->text();
    check.address2 = InputAddressLine2->text();
    check.address3 = InputAddressLine3->text();
    check.category = chosenCategory();
    check.serialNumber = editCall ? editCheck->serialNumber : 0;
    check.createdDate = editCall ? editCheck->createdDate : Clock::now();
    return check;
}

void addCheckViewController::SaveClicked()
{
    const std::optional<Check> check = checkToSave();
    if (!check)
        return;
    try {
        const std::shared_ptr<const SQLiteDatabase> db = CompanyConnections::current();
        if (editCall) {
            if (!WrittenChecks::update(*db, *check)) {
                showAlert(QStringLiteral("The check was not saved"),
                          QStringLiteral("The check is no longer in the company file; it may have been deleted."));
                return;
            }
        } else {
            WrittenChecks::insertNew(*db, *check);
        }
    } catch (const SQLiteError &error) {
        Console::print(QStringLiteral("Error: ") + error.describe());
        showAlert(QStringLiteral("The check was not saved"), error.describe());
        return;
    }
    m_closeWithoutAsking = true;
    NotificationCenter::defaultCenter().post(Notifications::updateMiscCheckTable);
    accept();
}

void addCheckViewController::CancelClicked()
{
    reject();
}

// Cancel, Escape and the title bar's close all come here.
void addCheckViewController::reject()
{
    if (m_closeWithoutAsking
        || confirmAlert(QStringLiteral("Are you sure you want to close without saving?"),
                        QStringLiteral("Clicking \"Don't Save\" will cause the currently inputted data to be lost."),
                        QStringLiteral("Cancel"), QStringLiteral("Don't Save"))) {
        m_closeWithoutAsking = true;
        QDialog::reject();
    }
}

void addCheckViewController::closeUnopened(const QString &message, const QString &information)
{
    m_closeWithoutAsking = true;
    closeWithAlert(this, message, information);
}

void addCheckViewController::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (editCall)
        setWindowTitle(QStringLiteral("Edit Check"));
    else if (duplicateCall)
        setWindowTitle(QStringLiteral("Duplicate Check"));
}

void addCheckViewController::EditClicked()
{
    runModalWindow(QStringLiteral("Main"), QStringLiteral("CategoryEditorWindow"));
}

void addCheckViewController::InfoClicked()
{
    showAlert(QStringLiteral("Adjusting Check Number"),
              QStringLiteral("If you want to change the check number, please go to the top menu and click Settings -> "
                             "Check Setup -> Current Check #"));
}

void addCheckViewController::helpClicked()
{
    WebPages::openWebPage(WebPages::address(QStringLiteral("/mac-check-writer/add-edit-a-check-macintosh.asp"),
                                            QStringLiteral("s=HarrowdenestoneMac")));
}
