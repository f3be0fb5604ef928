#include "employees/windows/SaveMappingWindow.h"

#include "employees/windows/FormControls.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "platform/UserDefaults.h"
#include "widgets/Alerts.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

SaveMappingWindow::SaveMappingWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SaveMappingWindow"));
    setWindowTitle(tr("Save Mapping"));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    txtMapName = named<QLineEdit>("txtMapName", UserDefaults::stringValue(QStringLiteral("MapName")), this);
    addRows(grid, 0, {{caption(tr("Mapping Name"), this), txtMapName}});
    layout->addLayout(grid);
    QPushButton *cancel = OutletControls::button(this, QStringLiteral("btnCancel"), tr("Cancel"), &QDialog::reject);
    QPushButton *save
        = OutletControls::button(this, QStringLiteral("btnSave"), tr("Save"), &SaveMappingWindow::save_Clicked);
    layout->addLayout(OutletControls::buttonRow({}, {cancel, save}));
    keepReturnInFields(*this);
}

void SaveMappingWindow::save_Clicked()
{
    const QString name = txtMapName->text().trimmed();
    if (name.isEmpty()) {
        showAlert(QStringLiteral("Mapping Name"), QStringLiteral("Please enter a name for the mapping."));
        return;
    }
    NotificationCenter::defaultCenter().post(Notifications::saveMapping, name);
    accept();
}
