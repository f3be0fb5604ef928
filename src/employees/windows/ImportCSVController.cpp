#include "employees/windows/ImportCSVController.h"

#include "employees/StateDirectory.h"
#include "employees/windows/FormControls.h"
#include "platform/Console.h"
#include "platform/FileChooser.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "platform/Storyboard.h"
#include "platform/UserDefaults.h"
#include "platform/WebPages.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"
#include "widgets/InvalidFieldMark.h"
#include "widgets/ProgressWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The stepper and its field in one control: the field is the spin box's own
// line edit, so stepping writes the field and typing moves the stepper.
class StartLineStepper : public QSpinBox
{
public:
    explicit StartLineStepper(QWidget *parent)
        : QSpinBox(parent)
    {
        setObjectName(QStringLiteral("startLineStepper"));
        lineEdit()->setObjectName(QStringLiteral("startLineField"));
        setRange(1, 999999);
    }
};

// A test parse or an import of more rows than this shows its progress, with Cancel.
constexpr qsizetype rowsWithoutProgress = 2000;

// The file types the window reads, whatever the letter case of the name.
bool isImportFile(const QString &path)
{
    const QString suffix = path.right(3).toLower();
    return suffix == QLatin1String("csv") || suffix == QLatin1String("txt");
}

} // namespace

ImportCSVController::ImportCSVController(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Windows_CSV"));
    setWindowTitle(tr("Import Employees"));
    buildForm();
    // Most files begin with a line of titles.
    firstLineHeaderCheckbox->setChecked(true);
    firstLineHeaderCheckboxClicked();
    setUIState(0);
    NotificationCenter::defaultCenter().observe(Notifications::saveMapping, this,
                                                [this](const QVariant &object) { saveMappingWithSender(object); });
}

ImportCSVController::~ImportCSVController() = default;

void ImportCSVController::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    auto *fileBox = new QGroupBox(tr("File"), this);
    auto *file = new QGridLayout(fileBox);
    directoryTextField = named<QLineEdit>("directoryTextField", fileBox);
    findFileButton = OutletControls::button(this, QStringLiteral("findFileButton"), tr("Choose..."),
                                            &ImportCSVController::findFileClicked);
    firstLineHeaderCheckbox
        = named<QCheckBox>("firstLineHeaderCheckbox", tr("The first line holds the titles"), fileBox);
    delimiterCombobox = named<QComboBox>("delimiterCombobox", fileBox);
    textQualifierCombobox = named<QComboBox>("textQualifierCombobox", fileBox);
    for (QComboBox *box : {delimiterCombobox, textQualifierCombobox})
        box->setEditable(true);
    delimiterCombobox->addItems({",", ";", "(tab)", "|"});
    textQualifierCombobox->addItems({"\"", "'", ""});
    delimiterCombobox->setCurrentText(QStringLiteral(","));
    textQualifierCombobox->setCurrentText(QStringLiteral("\""));
    startLineStepper = new StartLineStepper(fileBox);
    const int row = addRows(file, 0,
                            {{caption(tr("File"), fileBox), directoryTextField},
                             {caption(tr("Delimiter"), fileBox), delimiterCombobox},
                             {caption(tr("Text Qualifier"), fileBox), textQualifierCombobox},
                             {caption(tr("Start Line"), fileBox), startLineStepper}});
    file->addWidget(findFileButton, 0, 2);
    file->addWidget(firstLineHeaderCheckbox, row, 1);
    file->setColumnStretch(1, 1);
    layout->addWidget(fileBox);

    auto *mappingBox = new QGroupBox(tr("Columns of the File"), this);
    auto *mapping = new QGridLayout(mappingBox);
    const std::array<QString, EmployeeImport::FieldCount> captions{
        tr("SSN"),       tr("First Name"), tr("Last Name"), tr("Middle Name"), tr("Telephone"),
        tr("Address 1"), tr("Address 2"),  tr("City"),      tr("State"),       tr("Zip Code")};
    for (int field = 0; field < EmployeeImport::FieldCount; ++field) {
        QComboBox *popup = named<QComboBox>(EmployeeImport::fields[size_t(field)].popup, mappingBox);
        popUpButtons[size_t(field)] = popup;
        addRows(mapping, field, {{caption(captions[size_t(field)], mappingBox), popup}});
        connect(popup, &QComboBox::activated, this, &ImportCSVController::popupButtonChanged);
    }
    mapping->setColumnStretch(1, 1);
    layout->addWidget(mappingBox);

    testParseButton = OutletControls::button(this, QStringLiteral("testParseButton"), tr("Test Parse"),
                                             &ImportCSVController::testParseClicked);
    importButton = OutletControls::button(this, QStringLiteral("importButton"), tr("Import"),
                                          &ImportCSVController::importClicked);
    QPushButton *saveMapping = OutletControls::button(this, QStringLiteral("btnSaveMapping"), tr("Save Mapping"),
                                                      &ImportCSVController::saveMappingClicked);
    closeButton = OutletControls::button(this, QStringLiteral("closeButton"), tr("Close"), &QDialog::reject);
    helpButton
        = OutletControls::button(this, QStringLiteral("helpButton"), tr("Help"), &ImportCSVController::helpClicked);
    layout->addLayout(
        OutletControls::buttonRow({helpButton, saveMapping}, {closeButton, testParseButton, importButton}));
    OutletControls::tabInLayoutOrder(*layout);
    keepReturnInFields(*this);

    connect(directoryTextField, &QLineEdit::editingFinished, this, &ImportCSVController::directoryEditingEnded);
    for (QComboBox *box : {delimiterCombobox, textQualifierCombobox}) {
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, &ImportCSVController::delimiterEditingEnded);
        connect(box, &QComboBox::activated, this, &ImportCSVController::delimiterEditingEnded);
    }
    connect(firstLineHeaderCheckbox, &QCheckBox::clicked, this, &ImportCSVController::firstLineHeaderCheckboxClicked);
    connect(startLineStepper, &QSpinBox::valueChanged, this, &ImportCSVController::startLineChanged);
}

void ImportCSVController::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_appeared)
        return;
    m_appeared = true;
    db = companyFileOrClose(this);
}

void ImportCSVController::setUIState(int state)
{
    if (state < 0 || state > 3)
        return;
    m_state = state;
    validFileSelected = state > 0;
    testParseButton->setEnabled(state >= 2);
    importButton->setEnabled(state == 3);
    for (QComboBox *popup : popUpButtons) {
        popup->setEnabled(state >= 2);
        if (state < 2)
            popup->clear();
    }
    if (state < 3)
        m_tested.reset();
}

void ImportCSVController::findFileClicked()
{
    FilePanelOptions options;
    options.title = tr("Choose the file of employees to import");
    options.fileTypes = {QStringLiteral("csv"), QStringLiteral("txt")};
    const QString path = FileChooser::current().chooseFileToOpen(options);
    if (path.isEmpty()) {
        validFileSelected = false;
        return;
    }
    if (!isImportFile(QFileInfo(path).fileName()) || QFileInfo(path).isDir()) {
        validFileSelected = false;
        showAlert(QStringLiteral("Invalid File"),
                  QStringLiteral("The file selected cannot be opened. Please only select file type .csv or .txt"));
        return;
    }
    directoryTextField->setText(path);
    markInvalidField(directoryTextField, false);
    setUIState(2);
    readFile();
}

void ImportCSVController::directoryEditingEnded()
{
    const QString path = directoryTextField->text();
    if (path.size() < 4 || !isImportFile(path)) {
        setUIState(0);
        markInvalidField(directoryTextField, true);
        return;
    }
    markInvalidField(directoryTextField, false);
    readFile();
}

void ImportCSVController::delimiterEditingEnded()
{
    if (!directoryTextField->text().isEmpty() && validFileSelected)
        readFile();
}

void ImportCSVController::readFile()
{
    QFile file(directoryTextField->text());
    if (!file.open(QIODevice::ReadOnly)) {
        Console::print(QStringLiteral("File Read Error"));
        setUIState(0);
        showAlert(QStringLiteral("File Read Error"),
                  QStringLiteral("The file %1 could not be read: %2.").arg(file.fileName(), file.errorString()));
        return;
    }
    data = EmployeeImport::read(file.readAll(), delimiterCombobox->currentText(), textQualifierCombobox->currentText());
    setUIState(2);
    if (data.unreadable) {
        setUIState(1);
        showAlert(data.unreadable->message, data.unreadable->information);
        return;
    }
    if (data.columnTitles.size() < 2) {
        showAlert(
            QStringLiteral("Invalid CSV File"),
            QStringLiteral("Your input file has less than two columns. Please make sure the data you're importing "
                           "is correct. Try adjusting the delimiters as your file may not use the default commas"));
        setUIState(1);
        return;
    }
    fillPopups();
}

void ImportCSVController::fillPopups()
{
    for (QComboBox *popup : popUpButtons) {
        popup->clear();
        popup->addItem(QStringLiteral("No Selection"));
        popup->addItems(data.columnTitles);
        popup->setCurrentIndex(0);
    }
}

EmployeeImport::Mapping ImportCSVController::currentMapping() const
{
    EmployeeImport::Mapping mapping{};
    for (std::size_t field = 0; field < popUpButtons.size(); ++field)
        mapping[field] = popUpButtons[field]->currentIndex() - 1;
    return mapping;
}

void ImportCSVController::popupButtonChanged()
{
    setUIState(2);
}

// A tested mapping holds for the rows it tested only (issue 16).
void ImportCSVController::startLineChanged()
{
    if (m_state == 3)
        setUIState(2);
}

void ImportCSVController::firstLineHeaderCheckboxClicked()
{
    const int first = firstLineHeaderCheckbox->isChecked() ? 2 : 1;
    startLineStepper->setMinimum(first);
    startLineStepper->setValue(first);
}

// Runs one step on the company file and the state list; a failure of either is the step's message.
std::optional<EmployeeImport::Message> ImportCSVController::withFiles(
    const QString &failure, const std::function<std::optional<EmployeeImport::Message>(const StateDirectory &)> &step)
{
    const auto taxes = CompanyConnections::taxTables();
    if (!db || !taxes)
        return EmployeeImport::Message{failure,
                                       QStringLiteral("The company file or the tax tables could not be opened.")};
    try {
        return step(StateDirectory(taxes.get()));
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
        return EmployeeImport::Message{failure, error.message()};
    }
}

bool ImportCSVController::withProgress(const QString &label, int startLine,
                                       const std::function<bool(const EmployeeImport::Progress &progress)> &work)
{
    const qsizetype rows = qsizetype(EmployeeImport::rowsFrom(data, startLine).size());
    if (rows <= rowsWithoutProgress)
        return work({});
    const std::unique_ptr<QProgressDialog> dialog
        = openProgress(this, QStringLiteral("importProgress"), label, int(rows));
    return work([&dialog](qsizetype done, qsizetype total) {
        dialog->setMaximum(int(total));
        dialog->setValue(int(done));
        return !dialog->wasCanceled();
    });
}

void ImportCSVController::testParseClicked()
{
    const EmployeeImport::Mapping mapping = currentMapping();
    const int startLine = startLineStepper->value();
    bool cancelled = false;
    const std::optional<EmployeeImport::Message> problem
        = withFiles(QStringLiteral("CSV Error"), [&](const StateDirectory &states) {
              std::optional<EmployeeImport::Message> found;
              cancelled = withProgress(tr("Testing the rows of the file..."), startLine,
                                       [&](const EmployeeImport::Progress &progress) {
                                           const EmployeeImport::Checked checked
                                               = EmployeeImport::check(data, mapping, startLine, *db, states, progress);
                                           found = checked.problem;
                                           return checked.cancelled;
                                       });
              return found;
          });
    // Any failed or cancelled test leaves Import off, whatever passed before (issue 16).
    if (cancelled) {
        setUIState(2);
        return;
    }
    if (problem) {
        setUIState(2);
        showAlert(problem->message, problem->information);
        return;
    }
    showAlert(QStringLiteral("Test Parse Successful"),
              QStringLiteral("You can proceed to import the file. Note: The file has NOT yet been imported"));
    setUIState(3);
    m_tested = std::make_pair(mapping, startLine);
}

void ImportCSVController::importClicked()
{
    if (m_state != 3 || !m_tested)
        return;
    bool cancelled = false;
    const std::optional<EmployeeImport::Message> refusal
        = withFiles(QStringLiteral("Import Failed"), [&](const StateDirectory &states) {
              std::optional<EmployeeImport::Message> found;
              cancelled = withProgress(
                  tr("Importing the employees..."), m_tested->second, [&](const EmployeeImport::Progress &progress) {
                      const EmployeeImport::Outcome outcome
                          = EmployeeImport::importRows(data, m_tested->first, m_tested->second, *db, states, progress);
                      found = outcome.refusal;
                      return outcome.cancelled;
                  });
              return found;
          });
    // Cancelled, nothing was stored: the tested mapping may be imported again.
    if (cancelled)
        return;
    if (refusal) {
        showAlert(refusal->message, refusal->information);
        return;
    }
    setUIState(2);
    NotificationCenter::defaultCenter().post(Notifications::employeeListRefresh);
    showAlert(QStringLiteral("Import Successful"), QStringLiteral("You can now close the window."));
}

void ImportCSVController::saveMappingClicked()
{
    const QStringList pieces = directoryTextField->text().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString last = pieces.isEmpty() ? QString() : pieces.last();
    // The mapping window proposes the name kept here; when it cannot be kept, the window does not open.
    if (const auto unwritten
        = UserDefaults::saveValues({{QStringLiteral("MapName"), last.size() > 4 ? last.chopped(4) : QString()}})) {
        showAlert(QStringLiteral("Failed!"), unwritten->notSavedMessage(QStringLiteral("The mapping's name")));
        return;
    }
    runModalWindow(QStringLiteral("Main"), QStringLiteral("SaveMappingWindow"));
}

void ImportCSVController::saveMappingWithSender(const QVariant &object)
{
    Console::print(QStringLiteral("Saving Mapping Called"));
    if (!db || object.typeId() != QMetaType::QString)
        return;
    try {
        EmployeeImport::saveMapping(*db, object.toString(), currentMapping(), data.columnTitles);
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
        showAlert(QStringLiteral("Mapping Not Saved"),
                  QStringLiteral("The mapping could not be saved: %1.").arg(error.message()));
        return;
    }
    showAlert(QStringLiteral("Mapping successfully saved"),
              QStringLiteral("For future imports with identical column arrangments, select a \"mapping\" on the top "
                             "drop down."));
}

void ImportCSVController::helpClicked()
{
    openWebPage(
        WebPages::address(QStringLiteral("/payroll-software/import_employees.asp"), QStringLiteral("s=BrindlewayMAC")));
}
