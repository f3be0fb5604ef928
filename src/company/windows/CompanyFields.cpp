/*
 * Builds one set of company entry controls inside the window that owns them and moves values
 * between them and a CompanyDetails. The text fields go both ways through one table, textFields(),
 * while the two lists are filled by their own calls and read back by what is selected. The state
 * list shows names but the details hold codes, so fillStates keeps the StateList it read and
 * details() uses it to turn the name back into a code.
 */
#include "company/windows/CompanyFields.h"

#include "company/windows/SetupControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CompanyFields::CompanyFields(QWidget *owner, QGridLayout *grid)
{
    auto field = [owner](const char *outlet) { return SetupControls::field(owner, outlet); };
    auto list = [owner](const char *outlet) { return SetupControls::list(owner, outlet); };
    txtCompany = field("txtCompany");
    txtTradeName = field("txtTradeName");
    txtAddress1 = field("txtAddress1");
    txtAddress2 = field("txtAddress2");
    txtCity = field("txtCity");
    cboState = list("cboState");
    txtZip = field("txtZip");
    txtName = field("txtName");
    txtTelephone = field("txtTelephone");
    txtFax = field("txtFax");
    txtEmail = field("txtEmail");
    txtWWW = field("txtWWW");
    cboPayFreq = list("cboPayFreq");

    const std::pair<const char *, QWidget *> rows[] = {
        {"Company Name", txtCompany},
        {"Trade Name", txtTradeName},
        {"Address 1", txtAddress1},
        {"Address 2", txtAddress2},
        {"City", txtCity},
        {"State", cboState},
        {"Zip Code", txtZip},
        {"Contact Name", txtName},
        {"Telephone", txtTelephone},
        {"Fax", txtFax},
        {"E-mail", txtEmail},
        {"Web Site", txtWWW},
        {"Pay Frequency", cboPayFreq},
    };
    // Read once before the loop, since each added row raises rowCount(). A fresh QGridLayout
    // already reports one row, so the thirteen entries then take grid rows 1 to 13.
    const int first = grid->rowCount();
    for (int i = 0; i < int(std::size(rows)); ++i) {
        grid->addWidget(new QLabel(QObject::tr(rows[i].first), owner), first + i, 0);
        grid->addWidget(rows[i].second, first + i, 1);
    }
}

void CompanyFields::fillPayFrequencies(const QString &selected)
{
    cboPayFreq->clear();
    cboPayFreq->addItems(CompanyInformation::payFrequencies());
    // findText gives -1 for a text that is not in the list, and index -1 leaves nothing chosen;
    // details() then returns an empty frequency.
    cboPayFreq->setCurrentIndex(cboPayFreq->findText(selected));
}

void CompanyFields::fillStates(const std::optional<QString> &selectedCode)
{
    cboState->clear();
    m_states = StateList::read();
    cboState->addItems(m_states.names());
    if (!selectedCode) {
        cboState->setCurrentIndex(cboState->count() > 0 ? 0 : -1);
        return;
    }
    // A code without a match leaves the list unselected instead of falling back to the first
    // state, so the company is not shown in a state it was never given.
    const std::optional<StateList::State> state = m_states.byCode(*selectedCode);
    cboState->setCurrentIndex(state ? cboState->findText(state->name) : -1);
}

// details() and showTexts() both walk this table, so a text field added here is read and shown
// without touching either of them.
std::vector<std::pair<QLineEdit *, QString CompanyDetails::*>> CompanyFields::textFields() const
{
    return {{txtCompany, &CompanyDetails::companyName},
            {txtTradeName, &CompanyDetails::tradeName},
            {txtAddress1, &CompanyDetails::address1},
            {txtAddress2, &CompanyDetails::address2},
            {txtCity, &CompanyDetails::city},
            {txtZip, &CompanyDetails::zipCode},
            {txtName, &CompanyDetails::contactName},
            {txtTelephone, &CompanyDetails::telephone},
            {txtFax, &CompanyDetails::fax},
            {txtEmail, &CompanyDetails::email},
            {txtWWW, &CompanyDetails::webSite}};
}

CompanyDetails CompanyFields::details() const
{
    CompanyDetails details;
    for (const auto &[field, member] : textFields())
        details.*member = field->text();
    const std::optional<StateList::State> state
        = cboState->currentIndex() < 0 ? std::nullopt : m_states.byName(cboState->currentText());
    details.stateCode = state ? state->code : QString();
    details.payFrequency = cboPayFreq->currentIndex() < 0 ? QString() : cboPayFreq->currentText();
    return details;
}

void CompanyFields::showTexts(const CompanyDetails &details)
{
    for (const auto &[field, member] : textFields())
        field->setText(details.*member);
}
