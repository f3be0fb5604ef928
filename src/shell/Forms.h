// Forms: the Forms page: the W-2, W-3, 941 and 940 form windows and the links
// to the forms, the update check and the reprint page.
#pragma once

#include <QWidget>

class LinkLabel;
class QPushButton;

class Forms : public QWidget
{
    Q_OBJECT

public:
    explicit Forms(QWidget *parent = nullptr);

public Q_SLOTS:
    void w2click();
    void w3click();
    void f941click();
    void f940click();
    void l1_Clicked();
    void l2_Clicked();
    void l3_Clicked();
    void l4_Clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *w2forms = nullptr;   // runs the W-2 window after its note
    QPushButton *w3forms = nullptr;   // runs the W-3 window
    QPushButton *f941forms = nullptr; // runs the Form 941 window
    QPushButton *f940forms = nullptr; // runs the Form 940 window
    LinkLabel *label1 = nullptr;      // the Form 941 window
    LinkLabel *label2 = nullptr;      // the Form 940 window
    LinkLabel *label3 = nullptr;      // the update-check page
    LinkLabel *label4 = nullptr;      // the page for reprinting earlier years' forms
};
