// Form941Sign: the window that keeps who signs the return (Part 5): name, title and daytime phone.
#pragma once

#include <QDialog>

class QLineEdit;

class Form941Sign : public QDialog
{
    Q_OBJECT

public:
    explicit Form941Sign(QWidget *parent = nullptr);

public Q_SLOTS:
    void save_clicked();
    void close_clicked();

private:
    QLineEdit *txtName = nullptr;  // printed as "Print your name here"
    QLineEdit *txtTitle = nullptr; // "Print your title here"
    QLineEdit *txtPhone = nullptr; // "Best daytime phone"
};
