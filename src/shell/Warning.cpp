#include "shell/Warning.h"

#include "platform/WebPages.h"
#include "store/Globals.h"
#include "widgets/OutletControls.h"

#include <QLabel>
#include <QVBoxLayout>

Warning::Warning(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Windows_Warning"));
    setWindowTitle(tr("Warning"));

    auto *layout = new QVBoxLayout(this);
    // The window keeps the size of its content: the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    lbMsg = new QLabel(QStringLiteral("You are using year %1's tax table. we strongly encourage you to use current "
                                      "year's tax table.")
                           .arg(taxTableYear),
                       this);
    lbMsg->setObjectName(QStringLiteral("lbMsg"));
    lbMsg->setWordWrap(true);
    lbMsg->setMinimumWidth(360);
    layout->addWidget(lbMsg);

    lbLink = OutletControls::link(this, QStringLiteral("lbLink"), tr("Check for the current year's version"),
                                  &Warning::help_Clicked);
    layout->addWidget(lbLink);

    cancelButton = OutletControls::button(this, QStringLiteral("cancelButton"), tr("Cancel"), &Warning::cancelClicked);
    layout->addLayout(OutletControls::buttonRow({}, {cancelButton}));
}

void Warning::cancelClicked()
{
    close();
}

// Called by a click on the link; the window stays open.
void Warning::help_Clicked()
{
    openVersionCheckPage();
}
