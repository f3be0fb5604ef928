/*
 * Shows nine text fields in a fixed-size dialog, filled once in the constructor from the stored
 * preferences and written back together on Save. One index ties each caption, field, setting and
 * value together, so the lists must all keep the same order. A successful save closes the window;
 * a failed one shows why and leaves it open.
 */
#include "company/windows/PreparerSetup.h"

#include "company/PreparerSettings.h"
#include "company/windows/SetupControls.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

PreparerSetup::PreparerSetup(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Windows_Preparer"));
    setWindowTitle(tr("Paid Preparer"));
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // the window cannot be resized
    auto *form = new QFormLayout;
    // Caption i labels settings()[i], so a setting added or moved there needs the same change
    // here.
    const char *captions[]
        = {"Preparer's Name", "Firm's Name", "Address", "City", "State", "PTIN", "Firm's EIN", "Phone", "Zip Code"};
    const PreparerSettings::Values values = PreparerSettings::load(pref);
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i] = SetupControls::field(this, PreparerSettings::settings()[i].outlet);
        m_fields[i]->setText(values[i]);
        form->addRow(tr(captions[i]), m_fields[i]);
    }
    layout->addLayout(form);

    QPushButton *closeButton = SetupControls::button(this, "btnClose", tr("Close"), &PreparerSetup::close_clicked);
    QPushButton *save = SetupControls::button(this, "btnSave", tr("Save"), &PreparerSetup::save_clicked);
    layout->addLayout(OutletControls::buttonRow({}, {closeButton, save}));
}

void PreparerSetup::save_clicked()
{
    PreparerSettings::Values values;
    for (size_t i = 0; i < m_fields.size(); ++i)
        values[i] = m_fields[i]->text();
    // Returning before close() keeps the typed values on screen for another try.
    if (!PreparerSettings::save(pref, values)) {
        showAlert(QStringLiteral("Failed!"), pref.saveFailureMessage(QStringLiteral("The paid preparer")));
        return;
    }
    close();
}

void PreparerSetup::close_clicked()
{
    close();
}
