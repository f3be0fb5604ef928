/*
 * Shows which deductions the company uses, lets the user turn them on or off and opens
 * DeductionDetail to edit one. Each deduction is known by its place in m_deductions, and the box
 * tags, button tags and database IDs are all derived from that index. Clicking a box changes only
 * the screen until Save writes all the states together. Turning one off is undone at once when an
 * employee still uses it or when that cannot be read.
 */
#include "company/windows/DeductionSetup.h"

#include "company/DeductionSettings.h"
#include "company/windows/DeductionDetail.h"
#include "company/windows/SetupAlerts.h"
#include "company/windows/SetupControls.h"
#include "company/windows/SwitchBoxes.h"
#include "platform/Console.h"
#include "platform/Notifications.h"
#include "platform/Storyboard.h"
#include "platform/WebPages.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Box tags start here while the Change buttons are tagged from 0. For ckOther1, at index 2, the
// box tag is 12, the button tag is 2 and the deduction ID is 3.
constexpr int firstBoxTag = 10;

} // namespace

DeductionSetup::DeductionSetup(QWidget *parent)
    : SetupPage(QStringLiteral("Id_View_Deduction"), tr("Deductions"), parent)
{
    buildForm();
    observe(Notifications::deductionSetupRefresh, [this] { updateLabel(); });
    observe(Notifications::refresh, [this] { LoadContent(); });
    LoadContent();
}

void DeductionSetup::buildForm()
{
    auto box = [this](const char *outlet, const QString &title = {}) {
        return SetupControls::checkBox(content(), outlet, title);
    };
    ckFedIncomeTax = box("ckFedIncomeTax", tr("Federal Income Tax"));
    ckStateTax = box("ckStateTax", tr("State Income Tax"));
    ckMed = box("ckMed", tr("Medicare"));
    ckSS = box("ckSS", tr("Social Security"));
    auto *grid = new QGridLayout;
    int row = 0;
    // These four taxes are fixed: they are checked here, disabled in LoadContent and left out of
    // m_deductions, so Save does not write them.
    for (QCheckBox *tax : {ckFedIncomeTax, ckStateTax, ckMed, ckSS}) {
        tax->setChecked(true);
        grid->addWidget(tax, row++, 0);
    }

    ckHealthIns = box("ckHealthIns");
    ck401K = box("ck401K");
    ckOther1 = box("ckOther1");
    ckOther2 = box("ckOther2");
    ckOther3 = box("ckOther3");
    ckOther4 = box("ckOther4");
    ckOther5 = box("ckOther5");
    // The order is the link to the database, since index + 1 is used as the deduction ID. Moving
    // an entry would attach its box to another deduction.
    m_deductions = {ckHealthIns, ck401K, ckOther1, ckOther2, ckOther3, ckOther4, ckOther5};
    for (int i = 0; i < DeductionSettings::count; ++i) {
        QCheckBox *deduction = m_deductions[size_t(i)];
        const int boxTag = firstBoxTag + i;
        deduction->setProperty("tag", boxTag);
        // clicked is emitted for the user's clicks but not for setChecked, so filling the boxes
        // from the database, or turning one back on, does not start the in-use check.
        connect(deduction, &QCheckBox::clicked, this, [this, boxTag] { ckBox_Clicked(boxTag); });
        auto *change = new QPushButton(tr("Change"), content());
        m_changes[size_t(i)] = change;
        change->setObjectName(QStringLiteral("btnChange%1").arg(i + 1));
        change->setProperty("tag", i);
        connect(change, &QPushButton::clicked, this, [this, i] { change_Clicked(i); });
        grid->addWidget(deduction, row, 0);
        grid->addWidget(change, row++, 1);
    }
    grid->setColumnStretch(2, 1); // the buttons keep their size
    contentLayout()->addLayout(grid);

    QPushButton *help = SetupControls::button(this, "btnHelp", tr("Help"), &DeductionSetup::help_clicked);
    QPushButton *guide
        = SetupControls::button(this, "hButton", tr("Deductions Guide"), &DeductionSetup::hButton_Clicked);
    QPushButton *save = SetupControls::button(this, "btnSave", tr("Save"), &DeductionSetup::save_Clicked);
    contentLayout()->addLayout(OutletControls::buttonRow({help, guide}, {save}));
}

void DeductionSetup::LoadContent()
{
    for (QCheckBox *tax : {ckFedIncomeTax, ckStateTax, ckMed, ckSS})
        tax->setEnabled(false);
    load([this] { SwitchBoxes::show(m_deductions, DeductionSettings::load(*CompanyConnections::current()), true); });
    // Runs after the load because the deduction boxes are made without a title and the buttons
    // take their names from the boxes' texts.
    nameChangeButtons();
}

// Runs after DeductionDetail has saved, when a description may have changed; the buttons are then
// named again to match.
void DeductionSetup::updateLabel()
{
    renew([this] { SwitchBoxes::show(m_deductions, DeductionSettings::load(*CompanyConnections::current()), false); });
    nameChangeButtons();
}

void DeductionSetup::nameChangeButtons()
{
    for (size_t i = 0; i < m_changes.size(); ++i)
        OutletControls::nameForRow(*m_changes[i], m_deductions[i]->text());
}

void DeductionSetup::ckBox_Clicked(int tag)
{
    const int index = tag - firstBoxTag;
    if (index < 0 || index >= DeductionSettings::count)
        return;
    QCheckBox *deduction = m_deductions[size_t(index)];
    // Qt changes the box before it emits clicked, so a checked box means the user has just turned
    // the deduction on, which needs no check.
    if (deduction->isChecked())
        return;
    try {
        const std::optional<QString> employee
            = DeductionSettings::employeeUsing(*CompanyConnections::current(), index + 1);
        // Nobody uses the deduction, so the box stays off. This is the only way out that leaves it
        // off; the warning and the failed read both go on to the last line.
        if (!employee)
            return;
        const SetupProblem warning = DeductionSettings::inUseWarning(*employee);
        showAlert(warning.message, warning.information);
    } catch (const SQLiteError &error) {
        // Without knowing who uses it, the deduction stays on.
        Console::print(error.describe());
        showAlert(QStringLiteral("Warning"),
                  QStringLiteral("Whether an employee uses this deduction cannot be read: %1. The deduction stays on.")
                      .arg(error.message()));
    }
    deduction->setChecked(true);
}

void DeductionSetup::change_Clicked(int tag)
{
    // A deduction that is off has no details to edit from here. The test uses the box on screen,
    // so one just turned on can be opened before it is saved.
    if (tag < 0 || tag >= DeductionSettings::count || !m_deductions[size_t(tag)]->isChecked())
        return;
    // The callback sets rid before the window loads its deduction. IDs start at 1 where tags start
    // at 0, so the first button opens deduction 1.
    runModalWindowAs<DeductionDetail>(QStringLiteral("Main"), QStringLiteral("Id_Windows_DeductionDetail"),
                                      [tag](DeductionDetail &detail) { detail.rid = tag + 1; });
}

void DeductionSetup::save_Clicked()
{
    const auto enabled = SwitchBoxes::states(m_deductions);
    // There is no entry to check, hence nullopt: the boxes are on or off, and the in-use rule was
    // applied when each was clicked.
    if (!SetupAlerts::checkAndSave(
            *this, std::nullopt, QStringLiteral("The deduction setting"),
            [&enabled](const SQLiteDatabase &db) { DeductionSettings::saveEnabled(db, enabled); }))
        return;
    showAlert(QStringLiteral("Saved!"), QStringLiteral("The deduciton detail is saved!"));
}

void DeductionSetup::help_clicked()
{
    showAlert(QStringLiteral("Custom Deduction/Taxes Help"),
              QStringLiteral("You can use the Custom Deduction field for SDI, ETT, professional fee, city tax, and "
                             "other local taxes."));
}

void DeductionSetup::hButton_Clicked()
{
    openWebPageAndPrint(
        WebPages::address(QStringLiteral("/payroll-software/guide_deductions.asp"), QStringLiteral("s=BrindlewayMac")));
}
