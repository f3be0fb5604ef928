// The main of every test executable: headless Qt on a 1366 x 768 screen, a home
// and runtime folder of its own, and the built resources folder.
#include "platform/Bundle.h"
#include "support/CoreTestEnvironment.h"

#ifdef BRINDLEWAY_TEST_WIDGETS
#include "widgets/ControlRules.h"
#include "widgets/PlainTextLabels.h"

#include <QApplication>
using TestApplication = QApplication;
#else
// Tests of core classes run without the widgets module: a widget header there fails the build.
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", BRINDLEWAY_TEST_PLATFORM);
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QDir(home.path()).mkpath(QStringLiteral("Documents"));
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("TZ", "UTC");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    TestApplication::setApplicationName(Bundle::name());
#ifdef BRINDLEWAY_TEST_WIDGETS
    // Windows under test show values, and meet screen readers and the keyboard, as the program's do.
    PlainTextLabels::install(app);
    ControlRules::install(app);
#endif
    Bundle::setResourcesDir(testResourcesDir());
    return RUN_ALL_TESTS();
}
