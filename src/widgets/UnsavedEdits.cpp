#include "widgets/UnsavedEdits.h"

#include "widgets/Alerts.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>

UnsavedEdits::UnsavedEdits(QWidget *window)
    : QObject(window)
    , m_window(window)
{ }

void UnsavedEdits::watch()
{
    // The date pickers' own line edits are among the text fields.
    for (QLineEdit *field : m_window->findChildren<QLineEdit *>())
        connect(field, &QLineEdit::textEdited, this, &UnsavedEdits::markEdited);
    for (QDateTimeEdit *picker : m_window->findChildren<QDateTimeEdit *>())
        connect(picker, &QDateTimeEdit::dateTimeChanged, this, &UnsavedEdits::markEdited);
    for (QCheckBox *box : m_window->findChildren<QCheckBox *>())
        connect(box, &QCheckBox::clicked, this, &UnsavedEdits::markEdited);
}

bool UnsavedEdits::confirmClose() const
{
    return !m_unsaved
        || confirmAlert(QStringLiteral("Are you sure you want to close without saving?"),
                        QStringLiteral("Clicking \"Don't Save\" will cause current inputed data to be lost."),
                        QStringLiteral("Cancel"), QStringLiteral("Don't Save"));
}

bool UnsavedEdits::mayLeave(const QWidget &page)
{
    const auto *edits = page.findChild<UnsavedEdits *>(QString(), Qt::FindDirectChildrenOnly);
    return !edits || edits->confirmClose();
}
