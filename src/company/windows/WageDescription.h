// WageDescription: the window that renames one wage kind.
#pragma once

#include <QDialog>

class QLineEdit;

// The opener sets rid (the kind's ID) before the window is shown. The window
// stays open after a save; the user closes it.
class WageDescription : public QDialog
{
    Q_OBJECT

public:
    explicit WageDescription(QWidget *parent = nullptr);

    int rid = 0; // the ID of the kind whose name is edited

public Q_SLOTS:
    void save_Clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void viewWillAppear();

    QLineEdit *txtDesc = nullptr; // the kind's name
};
