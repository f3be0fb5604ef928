// ExitWarningController: the dialog shown when the main window closes: back up,
// check for an update, order check paper, exit or cancel.
#pragma once

#include <QDialog>

class QPushButton;

class ExitWarningController : public QDialog
{
    Q_OBJECT

public:
    // The results of the dialog's run, read by the main window.
    enum Response { KeepMainWindow = 0, CloseMainWindow = 1 };

    explicit ExitWarningController(QWidget *parent = nullptr);

public Q_SLOTS:
    void backUpClicked();
    void CheckForUpdateClicked();
    void orderCheckPaperClicked();
    void exitClicked();
    void cancelClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *backUpButton = nullptr;
    QPushButton *CheckForUpdate = nullptr; // the check-for-update button, green
    QPushButton *orderCheckPaperButton = nullptr;
    QPushButton *exitButton = nullptr;
    QPushButton *cancelButton = nullptr;
};
