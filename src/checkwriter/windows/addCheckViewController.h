// addCheckViewController: the check editor: writes a new check to a payee, changes a written check or copies one.
#pragma once

#include "checks/Check.h"
#include "checkwriter/CheckCategories.h"

#include <QDialog>

#include <optional>
#include <vector>

class DateField;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SQLiteDatabase;

// The mode comes from the user defaults "EditCall", "DuplicateCall" and
// "EditCheck" that the opener writes; the window clears both flags as it reads
// them. A save that fails says why and keeps the window open with its entries.
class addCheckViewController : public QDialog
{
    Q_OBJECT

public:
    explicit addCheckViewController(QWidget *parent = nullptr);

    void SaveClicked();
    void CancelClicked();
    void EditClicked();
    void InfoClicked();
    void helpClicked();
    void updateCategories();
    void payeeChosen();
    void amountEdited();

    // Outlets.
    QLabel *BankName = nullptr;
    QLabel *BankAddress = nullptr;
    QLabel *BankAddress2 = nullptr;
    QLabel *BankAddress3 = nullptr;
    QLabel *CheckNumber = nullptr;
    QLabel *FractionalNumber = nullptr;
    QLabel *CompanyName = nullptr;
    QLabel *AddressLine1 = nullptr;
    QLabel *AddressLine2 = nullptr;
    QLabel *PhoneNumber = nullptr;
    QComboBox *PayOrderInput = nullptr;
    QLineEdit *DollarAmount = nullptr;
    QLineEdit *PayeeName = nullptr;
    QLineEdit *InputAddressLine1 = nullptr;
    QLineEdit *InputAddressLine2 = nullptr;
    QLineEdit *InputAddressLine3 = nullptr;
    QLineEdit *Memo = nullptr;
    QComboBox *Category = nullptr;
    QLineEdit *Note1 = nullptr;
    QLineEdit *Note2 = nullptr;
    DateField *DatePicker = nullptr;
    QLabel *amountString = nullptr;

    qint64 onCheck = 0;
    qint64 serialNumber = 1;
    bool editCall = false;
    bool duplicateCall = false;
    std::optional<Check> editCheck;

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void fillHeader(const SQLiteDatabase &db);
    void readHandOver(const SQLiteDatabase &db);
    void fillFrom(const Check &check);
    void showCheckNumber();
    void rebuildPayees(const SQLiteDatabase &db);
    void chooseCategory(qint64 id);
    qint64 chosenCategory() const;
    std::optional<Check> checkToSave();
    // Says why the window cannot work and closes it without asking.
    void closeUnopened(const QString &message, const QString &information);

    std::vector<CheckCategories::Category> categories; // item i + 1 of the pop-up
    bool m_closeWithoutAsking = false;                 // saved, or unable to work
};
