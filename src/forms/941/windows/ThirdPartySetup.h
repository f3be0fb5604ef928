// ThirdPartySetup: the window that keeps the return's third-party designee (Part 4) in the settings file.
#pragma once

#include "store/Preferences.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

class ThirdPartySetup : public QDialog
{
    Q_OBJECT

public:
    explicit ThirdPartySetup(QWidget *parent = nullptr);

public Q_SLOTS:
    void save_clicked();
    void close_clicked();

private:
    QLineEdit *txtPName = nullptr; // the designee's name
    QLineEdit *txtEIN = nullptr;   // the designee's personal identification number
    QLineEdit *txtPhone = nullptr; // the designee's phone number
    QCheckBox *ckYes = nullptr;    // on: the designee may discuss the return
    Preferences pref;              // read when the window is made
};
