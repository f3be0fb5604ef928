#include "ProgramWindows.h"

#include "platform/Storyboard.h"
#include "shell/ProgramScenes.h"
#include "shell/SplitviewController.h"
#include "store/Preferences.h"
#include "support/CheckCompany.h"

#include <QApplication>
#include <QLayout>

void ProgramWindows::SetUpTestSuite()
{
    registerProgramScenes();
}

void ProgramWindows::TearDownTestSuite()
{
    for (const Storyboard::Scene &scene : Storyboard::scenes())
        Storyboard::unregisterScene(scene.storyboard, scene.identifier);
}

void ProgramWindows::showMainWindow(const CheckCompany &company)
{
    Preferences prefs;
    prefs.setValue(0, QStringLiteral("DatabaseDir"), company.folder());
    prefs.setDefaultDatabase(QStringLiteral("Check Test.dat"));
    main = std::make_unique<MainWindow>(delegate);
    main->show();
    QApplication::processEvents();
}

std::unique_ptr<QWidget> ProgramWindows::showPage(const QString &storyboard, const QString &identifier) const
{
    QWidget *pane = main->findChild<SplitviewController *>()->container();
    for (QWidget *shown : pane->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        shown->hide();
    std::unique_ptr<QWidget> page(Storyboard::instantiate(storyboard, identifier, pane));
    if (!page)
        return page;
    pane->layout()->addWidget(page.get());
    page->show();
    QApplication::processEvents();
    return page;
}
