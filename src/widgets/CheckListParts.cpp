#include "widgets/CheckListParts.h"

#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "print/PageView.h"
#include "widgets/Alerts.h"
#include "widgets/ListTable.h"
#include "widgets/ScrollingLabel.h"

#include <QLabel>
#include <QScrollArea>

namespace {

// Lines of the selection line shown at once; the rest scroll.
constexpr int selectionLines = 3;

} // namespace

CheckListParts::CheckListParts(std::shared_ptr<ListRows> rows, int orderColumn, QWidget *page)
    : QObject(page)
    , m_table(new ListTable(std::move(rows), ListModel::Ticks::Shown, page))
    , m_selectionLine(new ScrollingLabel(selectionLines, page))
    , m_preview(new PageView)
{
    m_table->setObjectName(QStringLiteral("checkListView"));
    m_table->setAccessibleName(QStringLiteral("Checks"));
    m_table->setOrder(orderColumn, false);
    connect(m_table, &ListTable::ticksChanged, this, [this](bool firstChanged) {
        if (firstChanged)
            Q_EMIT previewDue();
        Q_EMIT lineDue();
    });
    // In tick-all, the rows read after the first turn are ticked too.
    connect(m_table, &ListTable::filled, this, [this] {
        Q_EMIT previewDue();
        Q_EMIT lineDue();
    });
    for (const char *name : Notifications::checkSetupChanges)
        NotificationCenter::defaultCenter().observe(name, this, [this](const QVariant &) { Q_EMIT previewDue(); });

    m_selectionLine->label()->setObjectName(QStringLiteral("MiddleBoxLabel"));
    m_preview->setObjectName(QStringLiteral("boxView"));
    auto *area = new QScrollArea(page);
    area->setWidget(m_preview);
    area->setAccessibleName(tr("Check preview"));
    area->setMinimumHeight(200);
    m_previewArea = area;
}

QLabel *CheckListParts::selectionLine() const
{
    return m_selectionLine->label();
}

QWidget *CheckListParts::selectionLineBox() const
{
    return m_selectionLine;
}

void CheckListParts::showSelectionLine(const QString &line)
{
    m_selectionLine->setText(line);
}

std::optional<qint64> CheckListParts::previewedSerialNumber() const
{
    if (const std::vector<qint64> ticked = m_table->tickedSerialNumbers(); !ticked.empty())
        return ticked.front();
    if (m_table->list().rowCount() > 0)
        return m_table->list().serialNumberAt(0);
    return std::nullopt;
}

bool CheckListParts::requireTicks(const QString &button) const
{
    if (!m_table->tickedSerialNumbers().empty())
        return true;
    showAlert(QStringLiteral("No Checks Selected"),
              QStringLiteral("Please select a check before clicking the %1 button").arg(button));
    return false;
}

bool CheckListParts::confirmDelete() const
{
    return requireTicks(QStringLiteral("delete"))
        && confirmAlert(QStringLiteral("Are you sure you want to delete the selected checks?"),
                        QStringLiteral("Clicking confirm will delete the checks permanently"), QStringLiteral("Cancel"),
                        QStringLiteral("Confirm"));
}
