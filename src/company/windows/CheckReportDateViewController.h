// CheckReportDateViewController: the date-basis window: whether the company's periods go by the pay-period end date or the pay date.
#pragma once

#include <QDialog>

class QRadioButton;

// The choice takes effect for period selection when the company is next
// opened; the company page's sentence shows it at once ("CompanySetup_Refresh").
class CheckReportDateViewController : public QDialog
{
    Q_OBJECT

public:
    explicit CheckReportDateViewController(QWidget *parent = nullptr);

public Q_SLOTS:
    void save_clicked();
    void close_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void viewDidLoad();

    QRadioButton *rdPayEndingDate = nullptr; // the pay-period ending date
    QRadioButton *rdPayCheckDate = nullptr;  // the pay (check) date
    QString strPeriod;                       // the value to store
    bool m_loaded = false;                   // viewDidLoad ran
};
