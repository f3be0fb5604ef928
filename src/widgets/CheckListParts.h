// CheckListParts: what both check lists show of their checks: the list, the line that names the ticked checks and the preview of the check the list leads with.
#pragma once

#include "widgets/ListRows.h"

#include <QObject>

#include <memory>
#include <optional>

class ListTable;
class PageView;
class QLabel;
class QWidget;
class ScrollingLabel;

// The page lays the parts out and words the line and draws the preview when
// they are due. The preview is of the first ticked check, else of the first
// shown; it is due when that may be another check (a tick, the list read to its
// end) and on "update check table" and "update all", as the rows hold nothing
// of the check setup.
class CheckListParts : public QObject
{
    Q_OBJECT

public:
    // The list opens in the descending order of the rows' column `orderColumn`.
    CheckListParts(std::shared_ptr<ListRows> rows, int orderColumn, QWidget *page);

    ListTable *table() const { return m_table; }
    // The line that names the ticked checks, and the box that holds it at most
    // three lines high, so that a long list keeps its room (for the layout).
    QLabel *selectionLine() const;
    QWidget *selectionLineBox() const;
    void showSelectionLine(const QString &line);
    PageView *preview() const { return m_preview; }
    // The preview inside the area that scrolls it, for the page's layout.
    QWidget *previewArea() const { return m_previewArea; }

    // The check to preview: the first ticked, else the first shown; none in an empty list.
    std::optional<qint64> previewedSerialNumber() const;
    // Whether a check is ticked; when none is, the alert says so, naming the button.
    bool requireTicks(const QString &button) const;
    // Whether the user confirms deleting the ticked checks (after requireTicks).
    bool confirmDelete() const;

Q_SIGNALS:
    void previewDue();
    void lineDue();

private:
    ListTable *m_table = nullptr;
    ScrollingLabel *m_selectionLine = nullptr;
    PageView *m_preview = nullptr;
    QWidget *m_previewArea = nullptr;
};
