// Every window and page of the storyboard registry, opened on a 1366 x 768 screen
// with a company that has an employee and a paycheck, as a person with a small
// screen, a screen reader or the keyboard alone would meet it: the window and its
// buttons lie on the screen, every control is named by the words the screen shows
// (never by an outlet name, nor the same as another control of its role), and Tab
// reaches every control in reading order. A new scene is walked without a new test.
#include "ProgramWindows.h"
#include "checks/windows/DisplayCheck.h"
#include "platform/Storyboard.h"
#include "shell/ProgramScenes.h"
#include "support/CheckCompany.h"
#include "support/CompanyFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowAudit.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Every scene of the program. The other tests of this program register the
// scenes they need themselves: the walk registers them only while it runs.
std::vector<Storyboard::Scene> programScenes()
{
    registerProgramScenes();
    const std::vector<Storyboard::Scene> scenes = Storyboard::scenes();
    for (const Storyboard::Scene &scene : scenes)
        Storyboard::unregisterScene(scene.storyboard, scene.identifier);
    return scenes;
}

// What the window says of itself on every page of its stacks (a wizard's pages, a
// tab view's tabs), each line after `scene` and the page.
QStringList auditEveryPage(QWidget &window, const QString &scene)
{
    QStringList faults;
    const auto audit = [&](const QString &where) {
        QApplication::processEvents();
        for (const QStringList &found :
             {WindowAudit::placementFaults(window), WindowAudit::nameFaults(window), WindowAudit::tabFaults(window)}) {
            for (const QString &fault : found)
                faults.append(where + QStringLiteral(": ") + fault);
        }
    };
    audit(scene);
    for (QStackedWidget *stack : window.findChildren<QStackedWidget *>()) {
        if (!stack->isVisibleTo(&window))
            continue;
        const int shown = stack->currentIndex();
        auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget());
        const auto showPage = [&](int page) { tabs ? tabs->setCurrentIndex(page) : stack->setCurrentIndex(page); };
        for (int page = 0; page < stack->count(); ++page) {
            if (page == shown)
                continue;
            showPage(page);
            audit(QStringLiteral("%1 page %2").arg(scene).arg(page + 1));
        }
        showPage(shown);
    }
    return faults;
}

// The windows that show a record need one to show: how their openers set them up.
void configureForARecord(QDialog &window, qint64 paycheckId)
{
    if (auto *detail = qobject_cast<DisplayCheck *>(&window))
        detail->minitCheckID = paycheckId;
}

class EveryWindow : public ProgramWindows, public ::testing::WithParamInterface<Storyboard::Scene>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 768));
        insertEmployee(company.db(), EmployeeRecord{});
        paycheckId = company.savePaycheck();
        showMainWindow(company);
    }

    // Runs the window as its opener would and audits it, and each window it opens in turn.
    QStringList walkWindow(const Storyboard::Scene &scene)
    {
        QStringList faults;
        const ModalRunner::Run previous = ModalRunner::install([&faults](QDialog &window) {
            window.show();
            faults.append(auditEveryPage(window, window.objectName()));
            window.close();
            return int(QDialog::Rejected);
        });
        runModalWindow(scene.storyboard, scene.identifier,
                       [this](QDialog &window) { configureForARecord(window, paycheckId); });
        ModalRunner::install(previous);
        return faults;
    }

    QStringList walkPage(const Storyboard::Scene &scene)
    {
        const std::unique_ptr<QWidget> page = showPage(scene.storyboard, scene.identifier);
        if (!page)
            return {QStringLiteral("the scene makes nothing")};
        return auditEveryPage(*main, scene.identifier);
    }

    TemporaryHome home;
    RecordedAlerts alerts;
    CapturedConsole console;
    CheckCompany company;
    qint64 paycheckId = 0;
};

TEST_P(EveryWindow, FitsTheScreenNamesEveryControlAndTabReachesEachInReadingOrder)
{
    const Storyboard::Scene &scene = GetParam();
    std::unique_ptr<QWidget> probe(Storyboard::instantiate(scene.storyboard, scene.identifier));
    ASSERT_NE(probe, nullptr);
    const bool window = qobject_cast<QDialog *>(probe.get()) != nullptr;
    probe.reset();
    const QStringList faults = window ? walkWindow(scene) : walkPage(scene);
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryWindow, ::testing::ValuesIn(programScenes()),
                         [](const ::testing::TestParamInfo<Storyboard::Scene> &row) {
                             return (row.param.storyboard + QLatin1Char('_') + row.param.identifier).toStdString();
                         });

} // namespace

void PrintTo(const Storyboard::Scene &scene, std::ostream *out)
{
    *out << (scene.storyboard + QLatin1Char('/') + scene.identifier).toStdString();
}
