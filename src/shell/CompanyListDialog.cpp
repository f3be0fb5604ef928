#include "shell/CompanyListDialog.h"

#include "shell/CompanyFileTable.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

CompanyListDialog::CompanyListDialog(const QString &sceneIdentifier, const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(sceneIdentifier);
    setWindowTitle(title);
    resize(420, 300);

    auto *layout = new QVBoxLayout(this);
    accountsTable = new CompanyFileTable(this);
    accountsTable->setAccessibleName(tr("Companies"));
    layout->addWidget(accountsTable);
}

void CompanyListDialog::finishLayout(std::initializer_list<QPushButton *> leading,
                                     std::initializer_list<QPushButton *> trailing)
{
    qobject_cast<QVBoxLayout *>(layout())->addLayout(OutletControls::buttonRow(leading, trailing));
    reloadList();
}

void CompanyListDialog::reloadList()
{
    accountsTable->load(CompanyConnections::folder());
}

std::optional<QString> CompanyListDialog::selectedAccountOrAsk(const QString &information) const
{
    std::optional<QString> name = accountsTable->selectedName();
    if (!name)
        showAlert(QStringLiteral("Select an account"), information);
    return name;
}
