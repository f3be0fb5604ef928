// MainViewController: the main window's content: start-up, the title, the company switch
// and the question asked before the window closes.
#pragma once

#include "store/CompanyDatabase.h"
#include "store/Preferences.h"

#include <QPointer>
#include <QWidget>

class MainViewController : public QWidget
{
    Q_OBJECT

public:
    // Runs the start-up data work, then builds the split view, so that the
    // pages are made once the current company is known.
    explicit MainViewController(QWidget *parent = nullptr);

    // "SwitchDB": re-reads the settings and re-opens the current company.
    void updateAccount();

    // Asks the page shown about its unsaved edits, then runs the exit dialog;
    // true when both let the window close.
    bool windowShouldClose();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateWindowTitle();
    // Tells the user what reading the settings put right, and why the current
    // company file could not be prepared; nothing when all went well.
    void tellSettingsRepairs() const;
    static void tellCompanyFileFailure(const CompanyFileResult &prepared);

    Preferences prefs;              // this window's own settings
    QPointer<QWidget> m_delegateOf; // the window whose closing this asks about
};
