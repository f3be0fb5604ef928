// FormW3: the W-3 window: the transmittal's figures shown over a picture of the form, its print offsets, and printing.
#pragma once

#include "forms/w2/PrintSelectionW2.h"
#include "forms/w2/W3Page.h"
#include "forms/w2/W3Totals.h"
#include "forms/w2/windows/PrintShiftControls.h"

#include <QDialog>
#include <QHash>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SQLiteDatabase;

class FormW3 : public QDialog
{
    Q_OBJECT

public:
    explicit FormW3(QWidget *parent = nullptr);
    ~FormW3() override;

public Q_SLOTS:
    void print_Form();
    void help_Form();
    void printRanWithSender(bool lastPagePrinted);

private:
    void buildWindow();
    void viewDidLoad();
    bool loadFormData();
    void fillPreview();
    void showPreview();
    void showPrintOptions();
    void readPrintOptions();
    QLabel *previewLabel(const W3Page::Value &value);

    QLabel *img = nullptr;              // the picture of the form
    QCheckBox *chkState = nullptr;      // several states: box 15 gets an "x"; set from the W-2s
    QComboBox *cboYear = nullptr;       // the tax year, "2023"
    PrintShiftControls m_offsets{this}; // the print offsets
    QPushButton *btnPrint = nullptr;    // off when no W-2 is to be sent
    QHash<QString, QLabel *> m_labels;  // the preview labels by outlet name

    FormDataStruct m_FormData;                // the figures of the chosen year
    W3PrintSelection m_w3PrintOptions;        // the offsets of the company
    std::shared_ptr<const SQLiteDatabase> db; // the company that was current when it opened
};
