#include "shell/AboutBrindleway.h"

#include "platform/Bundle.h"
#include "store/Globals.h"
#include "widgets/OutletControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AboutBrindleway::AboutBrindleway(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_window_about"));
    setWindowTitle(tr("About %1").arg(Bundle::name()));

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *name = new QLabel(Bundle::name(), this);
    QFont nameFont = name->font();
    nameFont.setPointSize(nameFont.pointSize() + 8);
    nameFont.setBold(true);
    name->setFont(nameFont);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);

    strVersion = new QLabel(appVersion, this);
    strVersion->setObjectName(QStringLiteral("strVersion"));
    strVersion->setAlignment(Qt::AlignCenter);
    layout->addWidget(strVersion);

    strCopyRight
        = new QLabel(QStringLiteral("Copyright \u00A9 %1 Tenbrookwares. All rights reserved.").arg(taxTableYear), this);
    strCopyRight->setObjectName(QStringLiteral("strCopyRight"));
    strCopyRight->setAlignment(Qt::AlignCenter);
    layout->addWidget(strCopyRight);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    closeButton = OutletControls::button(this, QStringLiteral("closeButton"), tr("Close"), &AboutBrindleway::Close);
    closeButton->setDefault(true);
    buttons->addWidget(closeButton);
    buttons->addStretch();
    layout->addLayout(buttons);
}

void AboutBrindleway::Close()
{
    close();
}
