/*
 * Creates the seven tax fields in a window the caller supplies, lays them out with captions and
 * "?" buttons, and moves their text to and from a TaxDetails. Nothing is checked or stored here:
 * the caller passes details() on to the code that does so, and fills the fields through show().
 * The help texts sit in one table, and a topic's position in it is the number that the rows and
 * showHelp use.
 */
#include "company/windows/TaxFields.h"

#include "company/windows/SetupControls.h"

#include "widgets/Alerts.h"
#include "widgets/NumberField.h"
#include "widgets/OnlyDoubleFormatter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString lineBreak = QStringLiteral("\r\n");
const QString w2w3Instructions = QStringLiteral("https://www.irs.gov/pub/irs-pdf/iw2w3.pdf");

// Ties the outlet name of a "?" button to the title and text of the alert it opens.
struct HelpTopic {
    const char *button;
    QString title;
    QString text;
};

// The table is built on the first call and kept for later ones. Its order is a contract: the help
// numbers in the constructor's rows are indexes into it, so a topic inserted in the middle shifts
// the ones after it.
const std::array<HelpTopic, 5> &helpTopics()
{
    static const std::array<HelpTopic, 5> topics{{
        {"btnW3ControlHelp", QStringLiteral("W3 Control Number Help"),
         QStringLiteral("This is an optional box that you may use for numbering the whole transmittal when you file "
                        "forms W2 and W3. ")
             + lineBreak + lineBreak + QStringLiteral("Following document may be helpful.") + lineBreak + lineBreak
             + w2w3Instructions},
        {"btnW3EstablishmentHelp", QStringLiteral("W3 Establishment Number Help"),
         QStringLiteral("You may use this box to identify separate establishments in your business. You may file a "
                        "separate Form W-3, with Forms W-2 for each establishment even if they all have the same "
                        "EIN; or you may use a single Form W-3 for all Forms W-2 of the same type.")
             + lineBreak + lineBreak + QStringLiteral("Following document may be helpful.") + lineBreak
             + w2w3Instructions},
        {"btnFutaHelp", QStringLiteral("FUTA rate help"),
         QStringLiteral(
             "6% is the default FUTA (Federal Unemployment Tax Act) rate. In some states, companies can take "
             "up to 5.4% credit. If you have questions about your FUTA rate, please contact your local IRS "
             "office.")},
        {"btnStateIdHelp", QStringLiteral("State ID help"),
         QStringLiteral(
             "State ID: The employer's state ID numbers are assigned by the individual states. You can check "
             "your local office for more information.")},
        {"btnSutaHelp", QStringLiteral("State Unemployment Tax Rate Help"),
         QStringLiteral("Some company may be able to take credits to pay at lower rate. If you have questions about "
                        "your SUTA, please contact your local IRS office.")},
    }};
    return topics;
}

} // namespace

TaxFields::TaxFields(QWidget *owner, QGridLayout *grid)
{
    // The fields get the owner as their Qt parent, which deletes them with the window. The
    // pointers kept in this object do not own them.
    auto field = [owner](const char *outlet) { return SetupControls::field(owner, outlet); };
    txtEIN = field("txtEIN");
    txtStateId = field("txtStateId");
    txtW3ControlNumber = field("txtW3ControlNumber");
    txtW3EstablishmentNumber = field("txtW3EstablishmentNumber");
    txtStateUnemploymentTaxRate = field("txtStateUnemploymentTaxRate");
    txtUmploymentWageLimit = field("txtUmploymentWageLimit");
    txtFederalUnemploymentRate = field("txtFederalUnemploymentRate");

    // One formatter serves the three numeric fields.
    m_numbers = new OnlyDoubleFormatter(owner);
    // These limits apply to the wage limit as well as to both rates, since the fields share the
    // formatter.
    m_numbers->setMaximumFractionDigits(5);
    m_numbers->setMinimumIntegerDigits(1);
    // The EIN, state ID and W-3 fields get no formatter and stay plain text.
    for (QLineEdit *number : {txtFederalUnemploymentRate, txtStateUnemploymentTaxRate, txtUmploymentWageLimit})
        attachFormatter(number, m_numbers);

    struct Row {
        const char *caption;
        QLineEdit *field;
        int help; // the help topic, -1 for none
    };
    // Rows are in display order, which differs from topic order: "State ID" is the second row but
    // uses topic 3, the fourth entry of helpTopics().
    const Row rows[] = {
        {"Federal EIN", txtEIN, -1},
        {"State ID", txtStateId, 3},
        {"W-3 Control Number (optional)", txtW3ControlNumber, 0},
        {"W-3 Establishment Number (optional)", txtW3EstablishmentNumber, 1},
        {"SUTA Rate (%)", txtStateUnemploymentTaxRate, 4},
        {"SUTA Wage Limit ($)", txtUmploymentWageLimit, -1},
        {"FUTA Rate (%)", txtFederalUnemploymentRate, 2},
    };
    // New rows go below whatever the grid already holds. QGridLayout counts at least one row even
    // when empty, so in a fresh grid the seven fields take rows 1 to 7.
    const int first = grid->rowCount();
    for (int i = 0; i < int(std::size(rows)); ++i) {
        grid->addWidget(new QLabel(QObject::tr(rows[i].caption), owner), first + i, 0);
        grid->addWidget(rows[i].field, first + i, 1);
        // The click handler captures this copy by value, because rows and i are gone by the time
        // of a click. It calls the static showHelp, so it does not need the TaxFields object
        // either.
        const int topic = rows[i].help;
        if (topic < 0)
            continue;
        // Five "?" buttons: each says the row it helps with ("State ID help").
        QPushButton *help = OutletControls::symbolButton(
            owner, QLatin1String(helpTopics()[size_t(topic)].button), QStringLiteral("?"),
            QObject::tr(rows[i].caption) + QObject::tr(" help"), [topic] { showHelp(topic); });
        // These buttons are not made through SetupControls::button, so the rule that Return never
        // presses a button is applied here by hand.
        help->setAutoDefault(false);
        grid->addWidget(help, first + i, 2);
    }
    // Each "?" is read with its row, before the next row's field.
    OutletControls::tabInLayoutOrder(*grid);
}

// The values are matched to the members of TaxDetails by position. All are text, so two swapped
// lines would still compile and put a value under the wrong setting.
TaxDetails TaxFields::details() const
{
    return {txtEIN->text(),
            txtStateId->text(),
            txtW3ControlNumber->text(),
            txtW3EstablishmentNumber->text(),
            txtStateUnemploymentTaxRate->text(),
            txtUmploymentWageLimit->text(),
            txtFederalUnemploymentRate->text()};
}

// Overwrites all seven fields, including entries not yet saved.
void TaxFields::show(const TaxDetails &details)
{
    txtEIN->setText(details.ein);
    txtStateId->setText(details.stateId);
    txtW3ControlNumber->setText(details.w3ControlNumber);
    txtW3EstablishmentNumber->setText(details.w3EstablishmentNumber);
    txtStateUnemploymentTaxRate->setText(details.sutaRate);
    txtUmploymentWageLimit->setText(details.sutaWageLimit);
    txtFederalUnemploymentRate->setText(details.futaRate);
}

void TaxFields::showHelp(int topic)
{
    // The range is checked before the cast to size_t, which would turn -1 into a huge index. With
    // five topics, 0 to 4 open an alert and 5 does nothing.
    if (topic < 0 || topic >= int(helpTopics().size()))
        return;
    const HelpTopic &help = helpTopics()[size_t(topic)];
    showAlert(help.title, help.text);
}
