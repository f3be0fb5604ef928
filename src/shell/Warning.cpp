#include "shell/Warning.h"

#include "shell/LinkLabel.h"
#include "shell/WebPages.h"
#include "store/Globals.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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

    lbLink = new LinkLabel(tr("Check for the current year's version"), this);
    lbLink->setObjectName(QStringLiteral("lbLink"));
    connect(lbLink, &LinkLabel::clicked, this, &Warning::help_Clicked);
    layout->addWidget(lbLink);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(cancelButton, &QPushButton::clicked, this, &Warning::cancelClicked);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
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
