// CompanyListDialog: the base of the windows that list the company files (switch
// and delete): the list as read from the company folder, and the settings it was read with.
#pragma once

#include "store/Preferences.h"

#include <QDialog>

#include <initializer_list>
#include <optional>

class CompanyFileTable;
class QPushButton;

class CompanyListDialog : public QDialog
{
    Q_OBJECT

protected:
    // The window named after its scene, with the list at the top.
    CompanyListDialog(const QString &sceneIdentifier, const QString &title, QWidget *parent);

    // Puts the button row under the list and fills the list.
    void finishLayout(std::initializer_list<QPushButton *> leading, std::initializer_list<QPushButton *> trailing);

    // Lists the company files of the settings' DatabaseDir again.
    void reloadList();

    // The company name of the selected row. With no row selected, "Select an
    // account" is shown with the information, and the answer is empty.
    std::optional<QString> selectedAccountOrAsk(const QString &information) const;

    CompanyFileTable *accountsTable = nullptr;
    Preferences prefs; // the settings as they were when the window opened
};
