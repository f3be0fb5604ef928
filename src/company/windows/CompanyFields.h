// CompanyFields: the company's identity controls, shared by the company page and the new-company wizard's first page.
#pragma once

#include "company/CompanyInformation.h"
#include "company/StateList.h"

#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;

// The controls are children of their window and named after their outlets.
class CompanyFields
{
public:
    // Makes the controls in `owner` and adds them, with their captions, to `grid`.
    CompanyFields(QWidget *owner, QGridLayout *grid);

    // The five pay frequencies, `selected` chosen (none when it is none of them).
    void fillPayFrequencies(const QString &selected);

    // Every state by name, the one of `selectedCode` chosen (none when no state
    // has that code), or the first when no code is given. Throws SQLiteError
    // when the tax tables cannot be read.
    void fillStates(const std::optional<QString> &selectedCode);

    // The entries, the state as its code.
    CompanyDetails details() const;

    // Shows the details' texts; the lists are filled by the two calls above.
    void showTexts(const CompanyDetails &details);

    QComboBox *cboState = nullptr;
    QComboBox *cboPayFreq = nullptr;
    QLineEdit *txtCompany = nullptr;
    QLineEdit *txtTradeName = nullptr;
    QLineEdit *txtAddress1 = nullptr;
    QLineEdit *txtAddress2 = nullptr;
    QLineEdit *txtCity = nullptr;
    QLineEdit *txtZip = nullptr;
    QLineEdit *txtName = nullptr; // contact name
    QLineEdit *txtTelephone = nullptr;
    QLineEdit *txtFax = nullptr;
    QLineEdit *txtEmail = nullptr;
    QLineEdit *txtWWW = nullptr; // web site

private:
    // Each text field and the member of the details it shows.
    std::vector<std::pair<QLineEdit *, QString CompanyDetails::*>> textFields() const;

    StateList m_states; // the states the list was filled with
};
