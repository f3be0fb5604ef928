#include "shell/Tools.h"

#include "platform/Storyboard.h"
#include "platform/WebPages.h"
#include "tax/TaxArithmetic.h"
#include "widgets/OutletControls.h"
#include "widgets/PageStyle.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString reportStoryboard = QStringLiteral("Report");
const QString calculatorScene = QStringLiteral("Id_Windows_GT");

} // namespace

Tools::Tools(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Id_View_Tools"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageStyle::heading(tr("Tools"), this));

    GeneraltaxCal = OutletControls::link(this, QStringLiteral("GeneraltaxCal"), tr("General Tax/Expense Calculator"),
                                         &Tools::General_Clicked);
    CalEtt = OutletControls::link(this, QStringLiteral("CalEtt"), tr("California ETT Calculator"), &Tools::ETT_Clicked);
    ToolHelp
        = OutletControls::link(this, QStringLiteral("ToolHelp"), tr("How to use these tools"), &Tools::Help_Clicked);
    for (LinkLabel *link : {GeneraltaxCal, CalEtt, ToolHelp})
        layout->addWidget(link);
    layout->addStretch();
}

// Called by a click on the general calculator link: the calculator keeps its own defaults.
void Tools::General_Clicked()
{
    runModalWindow(reportStoryboard, calculatorScene);
}

// Called by a click on the ETT link: the calculator gets the California ETT rate
// (in percent), wage limit and title before it appears.
void Tools::ETT_Clicked()
{
    // The calculator reads these when it is about to appear.
    runModalWindow(reportStoryboard, calculatorScene, [](QDialog &dialog) {
        dialog.setProperty("mRate", TaxArithmetic::californiaEttRatePercent);
        dialog.setProperty("mupLimite", TaxArithmetic::californiaEttWageLimit);
        dialog.setProperty("mTitle", QStringLiteral("California ETT Calculator"));
    });
}

// Called by a click on the help link.
void Tools::Help_Clicked()
{
    openWebPageAndPrint(
        WebPages::address(QStringLiteral("/payroll-software/guide_tools.asp"), QStringLiteral("s=BrindlewayMAC")));
}
