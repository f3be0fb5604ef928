// AddCompany: the new-company wizard: the company's identity, then its tax settings, then Save makes the company file and switches to it.
#pragma once

#include "store/Preferences.h"

#include <QDialog>

class CompanyPage1;
class CompanyPage2;
class QPushButton;
class QStackedWidget;

// Nothing is written before Save. A refused name or a failed creation keeps
// the wizard open with every entry; after a successful Save the new company
// is the current one ("SwitchDB" is posted) and the wizard closes. Closing it
// any other way asks first.
class AddCompany : public QDialog
{
    Q_OBJECT

public:
    explicit AddCompany(QWidget *parent = nullptr);

    int currentIndex = 0;              // the page shown, 0 to maxIndex
    static constexpr int maxIndex = 2; // the last page

public Q_SLOTS:
    void forward();
    void backward();
    void save_Clicked();
    void close_Clicked();   // closes, asking first (closeEvent)
    void reject() override; // Escape: the same as Close

public:
    void showCurrentPage();
    bool validatePage1();
    bool validatePage2();
    // True when the company was made and is now the current one.
    bool createCompany();

protected:
    // Any close before a successful Save asks before the entries are lost.
    void closeEvent(QCloseEvent *event) override;

private:
    QStackedWidget *customView = nullptr; // holds the three pages, one shown
    QPushButton *backBtn = nullptr;
    QPushButton *forwardBtn = nullptr;
    QPushButton *btnSave = nullptr;
    CompanyPage1 *p1 = nullptr; // the company's identity
    CompanyPage2 *p2 = nullptr; // its tax settings
    QWidget *p3 = nullptr;      // the closing page
    Preferences prefs;          // the settings as read when the wizard was made
    bool m_saved = false;       // Save made the company: closing asks nothing
};
