// Reports: the Reports page: one button per report window and the reports guide link.
#pragma once

#include <QWidget>

class LinkLabel;
class QColor;
class QPushButton;

class Reports : public QWidget
{
    Q_OBJECT

public:
    explicit Reports(QWidget *parent = nullptr);

public Q_SLOTS:
    void l1_Clicked();

private:
    QPushButton *addReportButton(const QString &outlet, const QString &caption, const QString &scene,
                                 const QColor &colour);

    LinkLabel *label1 = nullptr; // the reports guide link
};
