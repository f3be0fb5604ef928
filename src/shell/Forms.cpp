#include "shell/Forms.h"

#include "platform/Storyboard.h"
#include "platform/WebPages.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"
#include "widgets/PageStyle.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString formStoryboard = QStringLiteral("Main");

} // namespace

Forms::Forms(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Id_View_Forms"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageStyle::heading(tr("Forms"), this));

    auto *buttons = new QGridLayout;
    w2forms = OutletControls::button(this, QStringLiteral("w2forms"), tr("W-2"), &Forms::w2click);
    w3forms = OutletControls::button(this, QStringLiteral("w3forms"), tr("W-3"), &Forms::w3click);
    f941forms = OutletControls::button(this, QStringLiteral("f941forms"), tr("941"), &Forms::f941click);
    f940forms = OutletControls::button(this, QStringLiteral("f940forms"), tr("940"), &Forms::f940click);
    buttons->addWidget(w2forms, 0, 0);
    buttons->addWidget(w3forms, 0, 1);
    buttons->addWidget(f941forms, 1, 0);
    buttons->addWidget(f940forms, 1, 1);
    layout->addLayout(buttons);

    // The links are wired once here, so one click runs its action once however
    // often the page is shown.
    label1 = OutletControls::link(this, QStringLiteral("label1"),
                                  tr("Form 941, Employer's Quarterly Federal Tax Return"), &Forms::l1_Clicked);
    label2
        = OutletControls::link(this, QStringLiteral("label2"),
                               tr("Form 940, Employer's Annual Federal Unemployment Tax Return"), &Forms::l2_Clicked);
    label3 = OutletControls::link(this, QStringLiteral("label3"), tr("Check for an update of the tax forms"),
                                  &Forms::l3_Clicked);
    label4 = OutletControls::link(this, QStringLiteral("label4"), tr("Reprint tax forms of earlier years"),
                                  &Forms::l4_Clicked);
    for (LinkLabel *link : {label1, label2, label3, label4})
        layout->addWidget(link);
    layout->addStretch();
}

// Called when the page is about to appear.
void Forms::showEvent(QShowEvent *event)
{
    for (QPushButton *button : {w2forms, w3forms, f941forms, f940forms})
        PageStyle::setButtonColour(button, PageStyle::systemBlue);
    QWidget::showEvent(event);
}

// Called when the W-2 button is clicked: the note first, then the window.
void Forms::w2click()
{
    Alert note = makeAlert(QStringLiteral("Attention"),
                           QStringLiteral("1. Brindleway has automatically populated all the fields in this W-2 form."
                                          "\r\n\r\n"
                                          "2. Any changes you do in this W-2 form will NOT be saved to database. "
                                          "Your changes will be lost if you leave this W-2 form."));
    note.runModal();
    runModalWindow(formStoryboard, QStringLiteral("Id_Windows_W2"));
}

void Forms::w3click()
{
    runModalWindow(formStoryboard, QStringLiteral("Id_Window_W3"));
}

void Forms::f941click()
{
    runModalWindow(formStoryboard, QStringLiteral("Id_Windows_941"));
}

void Forms::f940click()
{
    runModalWindow(formStoryboard, QStringLiteral("Id_Windows_Form940"));
}

void Forms::l1_Clicked()
{
    f941click();
}

void Forms::l2_Clicked()
{
    f940click();
}

void Forms::l3_Clicked()
{
    openVersionCheckPage();
}

void Forms::l4_Clicked()
{
    openWebPage(WebPages::address(QStringLiteral("/payroll-software/reprint_previous_tax_forms.asp")));
}
