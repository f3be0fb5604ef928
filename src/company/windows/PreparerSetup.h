// PreparerSetup: the paid-preparer window: who prepares the returns, the same for every company.
#pragma once

#include "store/Preferences.h"

#include <QDialog>

#include <array>

class QLineEdit;

class PreparerSetup : public QDialog
{
    Q_OBJECT

public:
    explicit PreparerSetup(QWidget *parent = nullptr);

public Q_SLOTS:
    void save_clicked();
    void close_clicked();

private:
    std::array<QLineEdit *, 9> m_fields{}; // txtPName, txtFName ... txtZipCode, in the order of the settings
    Preferences pref;                      // the settings as read when the window was made
};
