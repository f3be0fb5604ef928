// Warning: the window shown at start when the calendar year is not the year of
// the program's tax tables.
#pragma once

#include <QDialog>

class LinkLabel;
class QLabel;
class QPushButton;

class Warning : public QDialog
{
    Q_OBJECT

public:
    explicit Warning(QWidget *parent = nullptr);

public Q_SLOTS:
    void cancelClicked();
    void help_Clicked();

private:
    QLabel *lbMsg = nullptr;             // the message
    LinkLabel *lbLink = nullptr;         // opens the update-check page
    QPushButton *cancelButton = nullptr; // closes the window
};
