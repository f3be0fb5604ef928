// AccountSetUpController: the check and bank setup page: bank, MICR line, check number, print offsets, images.
#pragma once

#include "checks/CheckSetup.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UnsavedEdits;

// Reads the company's setup row each time it is shown and on "Refresh" (a
// company switch); what the user changed and did not save is asked about
// before the main window shows another page (UnsavedEdits::mayLeave). Its save writes the check number only when the user changed
// it, so that the numbers the paycheck window advanced since are kept, and puts
// the chosen images into the company folder only once the row is saved.
class AccountSetUpController : public QWidget
{
    Q_OBJECT

public:
    explicit AccountSetUpController(QWidget *parent = nullptr);

public Q_SLOTS:
    void LoadContent();
    void updateClicked();
    void logoImagePathClicked();
    void signaturePathButtonClicked();
    void deleteLogoPath();
    void deleteSignaturePath();
    void transitCodeInformationClicked();
    void imageInformationClicked();
    void printCheckAligmentClicked();
    void checkLayoutSetup_Clicked();
    void helpClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Distance {
        QLineEdit *field = nullptr;
        QDoubleSpinBox *stepper = nullptr;
    };

    void buildForm();
    QLineEdit *addField(const char *outlet, const QString &caption);
    Distance addDistance(const char *fieldOutlet, const char *stepperOutlet, const QString &caption);
    void showValues(const CheckSetupValues &values);
    CheckSetupValues enteredValues() const;
    void updatePreview();
    void clearMarks();
    void chooseImage(QLineEdit *field, bool &changed, const QString &title);
    void clearImage(QLineEdit *field, bool &changed, const QString &message);
    // Refuses a path that names nothing or a folder, with its message; true when it may be saved.
    bool checkImagePath(QLineEdit *field, const QString &message, const QString &information);

    QLabel *titleLabel = nullptr;
    QLabel *lbLoadProblem = nullptr;
    QCheckBox *blackCheckCheckBox = nullptr;
    QLineEdit *bankNameField = nullptr;
    QLineEdit *bankAddress1Field = nullptr;
    QLineEdit *bankAddress2Field = nullptr;
    QLineEdit *bankAddress3Field = nullptr;
    QLineEdit *transitCodeField = nullptr;
    QLineEdit *routingNumberField = nullptr;
    QLineEdit *bankAccountField = nullptr;
    QLineEdit *currentCheckNumberField = nullptr;
    Distance offsetLeft;
    Distance offsetRight;
    Distance offsetTop;
    Distance offsetDown;
    Distance checkMargin;
    QComboBox *checkPositionPopUp = nullptr;
    QLabel *previewLabel = nullptr; // the MICR line as it will print
    QLineEdit *checkRouteField = nullptr;
    QLineEdit *signatureField = nullptr;
    QLineEdit *logoImagePathField = nullptr;
    QLineEdit *companyNameField = nullptr;
    QLineEdit *companyAddress1Field = nullptr;
    QLineEdit *companyAddressLine2Field = nullptr;
    QLineEdit *companyAddressLine3Field = nullptr;
    QCheckBox *ckMaskSSN = nullptr;
    QPushButton *updateButton = nullptr;
    UnsavedEdits *m_edits = nullptr; // entries changed since the last load or save
    QString m_loadedCheckNumber;     // as the page last read it
    bool logoPathChanged = false;
    bool signaturePathChanged = false;
};
