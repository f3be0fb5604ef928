#include "employees/windows/ManagePTO.h"

#include "employees/windows/CompanyFileWork.h"
#include "employees/windows/EmployeePopup.h"
#include "employees/windows/FormControls.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "platform/Storyboard.h"
#include "store/Helpers.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString hoursText(double hours)
{
    return formatFloat(QStringLiteral(".2"), hours) + QStringLiteral(" Hours");
}

} // namespace

ManagePTO::ManagePTO(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Windows_PTO"));
    buildForm();
    resize(720, 440);
    fillYears();
    NotificationCenter::defaultCenter().observe(Notifications::ptoListRefresh, this,
                                                [this](const QVariant &) { updateList(); });
    eidList = fillEmployeePopup(cboEmployee);
    connect(cboEmployee, &QComboBox::currentIndexChanged, this, &ManagePTO::employeeChange);
    connect(cboYear, &QComboBox::currentIndexChanged, this, &ManagePTO::yearChange);
    QTimer::singleShot(0, this, [this] { setWindowTitle(QStringLiteral("Manage Paid Time Off and Paid Vacation")); });
}

void ManagePTO::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    auto *choice = new QGridLayout;
    cboEmployee = named<QComboBox>("cboEmployee", this);
    cboYear = named<QComboBox>("cboYear", this);
    choice->addWidget(new QLabel(tr("Employee"), this), 0, 0);
    choice->addWidget(cboEmployee, 0, 1);
    choice->addWidget(new QLabel(tr("Year"), this), 0, 2);
    choice->addWidget(cboYear, 0, 3);
    layout->addLayout(choice);

    ptoList = named<QTableWidget>("ptoList", 0, int(PtoJournal::EntryColumnCount), this);
    ptoList->setAccessibleName(tr("Paid time off entries"));
    ptoList->setHorizontalHeaderLabels({tr("Id"), tr("Employee"), tr("Date"), tr("Type"), tr("Hours"), tr("Memo")});
    ptoList->setSelectionBehavior(QAbstractItemView::SelectRows);
    ptoList->setSelectionMode(QAbstractItemView::SingleSelection);
    ptoList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ptoList->verticalHeader()->hide();
    ptoList->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(ptoList);

    auto *figures = new QGridLayout;
    lbPTOHours = named<QLabel>("lbPTOHours", this);
    lbPTOBalance = named<QLabel>("lbPTOBalance", this);
    lbVacHours = named<QLabel>("lbVacHours", this);
    lbVacBalance = named<QLabel>("lbVacBalance", this);
    const std::pair<QString, QLabel *> rows[] = {
        {tr("Paid Time Off Hours"), lbPTOHours},
        {tr("Paid Time Off Balance"), lbPTOBalance},
        {tr("Paid Vacation Hours"), lbVacHours},
        {tr("Paid Vacation Balance"), lbVacBalance},
    };
    int row = 0;
    for (const auto &[caption, label] : rows) {
        figures->addWidget(new QLabel(caption, this), row / 2, (row % 2) * 2);
        figures->addWidget(label, row / 2, (row % 2) * 2 + 1);
        ++row;
    }
    layout->addLayout(figures);

    QPushButton *add
        = OutletControls::button(this, QStringLiteral("btnAdd"), tr("Add Entry"), &ManagePTO::addEntry_Clicked);
    QPushButton *remove
        = OutletControls::button(this, QStringLiteral("btnDelete"), tr("Delete"), &ManagePTO::delete_Clicked);
    QPushButton *close = OutletControls::button(this, QStringLiteral("btnClose"), tr("Close"), &QDialog::reject);
    layout->addLayout(OutletControls::buttonRow({add, remove}, {close}));
    keepReturnInFields(*this);
}

void ManagePTO::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    reloadTable();
    if (ptoList->rowCount() > 0)
        ptoList->selectRow(0);
}

void ManagePTO::fillYears()
{
    QStringList years;
    if (!withCompanyFile(tr("The journal could not be read"), [&years](const SQLiteDatabase &db) {
            years = PtoJournal::yearChoices(db, Clock::today().year());
        }))
        return;
    const QString chosen = cboYear->count() > 0 ? cboYear->currentText() : QString::number(Clock::today().year());
    const QSignalBlocker quiet(cboYear);
    cboYear->clear();
    cboYear->addItems(years);
    cboYear->setCurrentIndex(std::max(0, cboYear->findText(chosen)));
}

void ManagePTO::reloadTable()
{
    const int index = cboEmployee->currentIndex();
    if (index < 0 || index >= int(eidList.size())) {
        ptoList->setRowCount(0);
        return;
    }
    const QString ssn = eidList[size_t(index)].ssn;
    const int year = cboYear->currentText().toInt();
    DataTable entries;
    PtoJournal::Balances balances;
    if (!withCompanyFile(tr("The journal could not be read"), [&](const SQLiteDatabase &db) {
            entries = PtoJournal::entries(db, ssn, year);
            balances = PtoJournal::balances(db, ssn, year, Clock::now());
        }))
        return;
    ptoList->setRowCount(entries.rowCount());
    for (int row = 0; row < entries.rowCount(); ++row) {
        for (int column = 0; column < PtoJournal::EntryColumnCount; ++column)
            ptoList->setItem(row, column, new QTableWidgetItem(entries.cell(row, column).text()));
    }
    lbPTOHours->setText(hoursText(balances.ptoHours));
    lbPTOBalance->setText(hoursText(balances.ptoBalance));
    lbVacHours->setText(hoursText(balances.vacationHours));
    lbVacBalance->setText(hoursText(balances.vacationBalance));
}

void ManagePTO::employeeChange()
{
    reloadTable();
}

void ManagePTO::yearChange()
{
    reloadTable();
}

void ManagePTO::updateList()
{
    fillYears(); // an entry added may be of a year not offered yet
    reloadTable();
}

void ManagePTO::addEntry_Clicked()
{
    runModalWindow(QStringLiteral("Main"), QStringLiteral("Id_Windows_AddPTO"));
}

void ManagePTO::delete_Clicked()
{
    const QList<QTableWidgetItem *> selected = ptoList->selectedItems();
    if (selected.isEmpty())
        return;
    const qint64 id = ptoList->item(selected.front()->row(), PtoJournal::Id)->text().toLongLong();
    if (id == 0)
        return;
    if (!confirmAlert(QStringLiteral("Are you sure you want to delete?"), QString(), QStringLiteral("Cancel"),
                      QStringLiteral("Delete")))
        return;
    if (withCompanyFile(tr("The entry is not deleted"),
                        [id](const SQLiteDatabase &db) { PtoJournal::deleteEntry(db, id); }))
        reloadTable();
}
