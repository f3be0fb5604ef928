// AboutBrindleway: the About box with the program's version and the rights notice.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class AboutBrindleway : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBrindleway(QWidget *parent = nullptr);

public Q_SLOTS:
    void Close();

private:
    QLabel *strVersion = nullptr;       // the version
    QLabel *strCopyRight = nullptr;     // the maker's rights notice
    QPushButton *closeButton = nullptr; // closes the window
};
