/*
 * Lists the wage kinds as check boxes and lets the user switch them on or off and rename most of
 * them. Three numberings meet here: a kind's ID starts at 1, its box is m_kinds[ID - 1], and its
 * name button has a tag that kindOfTag turns into the ID. A full refresh loads names and ticks,
 * while a rename renews the names alone. Ticks reach the company file only through Save; names are
 * saved by the WageDescription window.
 */
#include "company/windows/WageSetup.h"

#include "company/WageKinds.h"
#include "company/windows/SetupAlerts.h"
#include "company/windows/SetupControls.h"
#include "company/windows/SwitchBoxes.h"
#include "company/windows/WageDescription.h"
#include "platform/Console.h"
#include "platform/Notifications.h"
#include "platform/Storyboard.h"
#include "platform/WebPages.h"
#include "store/CompanyColumns.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The kind (ID) of each name button's tag; regular pay and tips have no button.
constexpr std::array<int, 7> kindOfTag{2, 3, 4, 5, 6, 8, 9};

} // namespace

WageSetup::WageSetup(QWidget *parent)
    : SetupPage(QStringLiteral("Id_View_WageSetup"), tr("Wage Setup"), parent)
{
    // The form has to exist before the first load, which writes into the boxes and name buttons.
    buildForm();
    observe(Notifications::wageSetupRefresh, [this] { updateLabel(); });
    observe(Notifications::refresh, [this] { LoadContent(); });
    LoadContent();
}

void WageSetup::buildForm()
{
    auto box = [this](const char *outlet, const QString &title = {}) {
        return SetupControls::checkBox(content(), outlet, title);
    };
    checkBox1 = box("checkBox1", tr("Salary"));
    // Salary is always shown ticked. The box is not in m_kinds, so it is neither loaded nor saved.
    checkBox1->setChecked(true);
    ckRegular1 = box("ckRegular1");
    ckRegular2 = box("ckRegular2");
    ckRegular3 = box("ckRegular3");
    ckRegular4 = box("ckRegular4");
    ckBonus = box("ckBonus");
    ckCommission = box("ckCommission");
    ckTips = box("ckTips");
    ckOther = box("ckOther");
    ckOther2 = box("ckOther2");
    // The order is that of the IDs, and loading, saving and renaming depend on it: ckTips is
    // seventh, so it stands for ID 7.
    m_kinds = {ckRegular1, ckRegular2, ckRegular3, ckRegular4, ckBonus, ckCommission, ckTips, ckOther, ckOther2};

    auto *grid = new QGridLayout;
    grid->addWidget(checkBox1, 0, 0);
    grid->addWidget(new QLabel(tr("Regular (hourly) pay"), content()), 1, 0);
    // Rows 0 and 1 hold the salary box and the first heading. The second heading takes a row of
    // its own, so from there on the row can't be worked out from the ID and is counted separately.
    int row = 2;
    for (int id = 1; id <= WageKinds::count; ++id) {
        if (id == T201::FirstPayItemId)
            grid->addWidget(new QLabel(tr("Non-regular pay (an amount on each paycheck)"), content()), row++, 0);
        grid->addWidget(m_kinds[size_t(id - 1)], row, 0);
        // Looks up the tag from the ID, the reverse of kindOfTag. ID 8 is found at index 5, so its
        // button gets tag 5 and the name btnName8. IDs 1 and 7 are not found and get no button.
        const auto tag = std::find(kindOfTag.begin(), kindOfTag.end(), id);
        if (tag != kindOfTag.end()) {
            const int buttonTag = int(tag - kindOfTag.begin());
            auto *name = new QPushButton(tr("Change Name"), content());
            m_names[size_t(buttonTag)] = name;
            name->setObjectName(QStringLiteral("btnName%1").arg(id));
            name->setProperty("tag", buttonTag);
            // The tag is captured by value, since the variable ends with this pass of the loop.
            connect(name, &QPushButton::clicked, this, [this, buttonTag] { btn_Clicked(buttonTag); });
            grid->addWidget(name, row, 1);
        }
        ++row;
    }
    grid->setColumnStretch(2, 1); // the buttons keep their size
    contentLayout()->addLayout(grid);

    QPushButton *help = SetupControls::button(this, "btnHelp", tr("Regular Pay Help"), &WageSetup::help_Clicked);
    QPushButton *help2 = SetupControls::button(this, "btnHelp2", tr("Non-Regular Pay Help"), &WageSetup::help2_Clicked);
    QPushButton *guide = SetupControls::button(this, "hButton", tr("Wage Setup Guide"), &WageSetup::hButton_Clicked);
    QPushButton *save = SetupControls::button(this, "btnSave", tr("Save"), &WageSetup::save_Clicked);
    contentLayout()->addLayout(OutletControls::buttonRow({help, help2, guide}, {save}));
}

void WageSetup::LoadContent()
{
    // Salary and the first regular pay cannot be switched off. Qt remembers a child's own disabled
    // state, so both stay locked when load() enables the content widget again.
    checkBox1->setEnabled(false);
    ckRegular1->setEnabled(false);
    // Stored states are wanted here, so ticks not yet saved are replaced. If there are fewer rows
    // than boxes, the remaining boxes keep what they show.
    load([this] { SwitchBoxes::show(m_kinds, WageKinds::load(*CompanyConnections::current()), true); });
    // Must follow the load, because the button names are taken from the box titles.
    nameChangeButtons();
}

void WageSetup::updateLabel()
{
    // Passing false leaves the ticks alone, so a rename does not undo switches the user has
    // changed but not saved.
    renew([this] { SwitchBoxes::show(m_kinds, WageKinds::load(*CompanyConnections::current()), false); });
    nameChangeButtons();
}

void WageSetup::nameChangeButtons()
{
    // Goes from tag to ID to box: tag 5 gives ID 8, whose box is m_kinds[7], ckOther. Each entry
    // of m_names is dereferenced, so buildForm must have made all the buttons.
    for (size_t tag = 0; tag < m_names.size(); ++tag)
        OutletControls::nameForRow(*m_names[tag], m_kinds[size_t(kindOfTag[tag] - 1)]->text());
}

void WageSetup::save_Clicked()
{
    // Takes the ticks in ID order. The locked ckRegular1 is included with the state it was loaded
    // with.
    const auto enabled = SwitchBoxes::states(m_kinds);
    // A set of ticks has nothing to refuse, so no problem is passed and checkAndSave goes straight
    // to the write.
    if (!SetupAlerts::checkAndSave(*this, std::nullopt, QStringLiteral("The wage setting"),
                                   [&enabled](const SQLiteDatabase &db) { WageKinds::saveEnabled(db, enabled); }))
        return;
    showAlert(QStringLiteral("Saved!"), QStringLiteral("The wage detail is saved!"));
}

void WageSetup::btn_Clicked(int tag)
{
    Console::print(QString::number(tag));
    // The tag is used as an array index below, so one outside 0 to 6 is dropped first.
    if (tag < 0 || tag >= int(kindOfTag.size()))
        return;
    const int id = kindOfTag[size_t(tag)];
    // Only a kind that is in use can be renamed. The tick on screen decides, even if it has not
    // been saved yet.
    if (!m_kinds[size_t(id - 1)]->isChecked())
        return;
    // The callback hands over the ID, which the window needs before it is shown. The new name
    // comes back through the wageSetupRefresh notification, so nothing is read from the window
    // here.
    runModalWindowAs<WageDescription>(QStringLiteral("Main"), QStringLiteral("Id_Windows_WageDescription"),
                                      [id](WageDescription &window) { window.rid = id; });
}

void WageSetup::help_Clicked()
{
    showAlert(QStringLiteral("Regular Wage Setup Help"),
              QStringLiteral("This is a hourly pay. You can modify the pay rate when you setup employee."));
}

void WageSetup::help2_Clicked()
{
    showAlert(QStringLiteral("Non-Regular Wage Setup"),
              QStringLiteral("This is a payment on each paycheck. You can input the total amount when you create a "
                             "check."));
}

void WageSetup::hButton_Clicked()
{
    openWebPageAndPrint(
        WebPages::address(QStringLiteral("/payroll-software/guide_wage_setup.asp"), QStringLiteral("s=BrindlewayMac")));
}
