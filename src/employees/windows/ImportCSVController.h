// ImportCSVController: the window that reads employees from a delimited file, maps its columns, tests and imports them.
#pragma once

#include "employees/EmployeeImport.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class SQLiteDatabase;
class StateDirectory;

// Works for its life on the company that was current when it was made. States:
// 0 no usable file, 1 a file that cannot be mapped as read (fewer than two
// columns, or refused as unreadable; another delimiter reads it again), 2 a
// mapping under way, 3 the mapping passed the test parse (only then is Import
// enabled). A test parse or an import of many rows shows its progress, and
// Cancel stops it with nothing stored.
class ImportCSVController : public QDialog
{
    Q_OBJECT

public:
    explicit ImportCSVController(QWidget *parent = nullptr);
    ~ImportCSVController() override;

    void setUIState(int state);
    int uiState() const { return m_state; }

public Q_SLOTS:
    void findFileClicked();
    void directoryEditingEnded();
    void delimiterEditingEnded();
    void popupButtonChanged();
    void startLineChanged();
    void firstLineHeaderCheckboxClicked();
    void testParseClicked();
    void importClicked();
    void saveMappingClicked();
    void helpClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void readFile();
    void fillPopups();
    EmployeeImport::Mapping currentMapping() const;
    void saveMappingWithSender(const QVariant &object);
    // Runs the work, with a window-modal progress dialog whose Cancel stops it
    // when the rows from the start line are many; returns what the work returns
    // (true: it was cancelled).
    bool withProgress(const QString &label, int startLine,
                      const std::function<bool(const EmployeeImport::Progress &progress)> &work);
    std::optional<EmployeeImport::Message>
    withFiles(const QString &failure,
              const std::function<std::optional<EmployeeImport::Message>(const StateDirectory &)> &step);

    QLineEdit *directoryTextField = nullptr; // the file's full path
    QPushButton *findFileButton = nullptr;
    QCheckBox *firstLineHeaderCheckbox = nullptr; // the first line holds the titles
    QComboBox *delimiterCombobox = nullptr;       // ",", ";", "(tab)", "|" or typed
    QComboBox *textQualifierCombobox = nullptr;   // the quote mark, or none
    QSpinBox *startLineStepper = nullptr;         // the first line to test and import; its field is startLineField
    std::array<QComboBox *, EmployeeImport::FieldCount> popUpButtons{}; // the ten mapping pop-ups
    QPushButton *testParseButton = nullptr;
    QPushButton *importButton = nullptr;
    QPushButton *closeButton = nullptr;
    QPushButton *helpButton = nullptr;

    int m_state = 0;
    bool validFileSelected = false;
    EmployeeImport::ParsedFile data; // the rows of the file, the title line first
    // The mapping and start line of the last successful test parse: what Import imports.
    std::optional<std::pair<EmployeeImport::Mapping, int>> m_tested;
    bool m_appeared = false;
    std::shared_ptr<const SQLiteDatabase> db; // the company that was current when it appeared
};
