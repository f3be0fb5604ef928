// The main of every test executable: headless Qt on a 1366 x 768 screen, a home
// and runtime folder of its own, and the built resources folder.
#include "platform/Bundle.h"
#include "support/CoreTestEnvironment.h"

#ifdef BRINDLEWAY_TEST_WIDGETS
#include "support/BusSession.h"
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

#include <memory>

#ifdef BRINDLEWAY_SANITIZE
// GCC 12's leak checker follows __tls_get_addr to find the dynamic TLS it
// scans, and on Debian 12's glibc it records a bogus block once the print
// panel's CUPS modules are in, then crashes at exit scanning it. Static TLS
// and thread-specific data are still scanned, and address checking is unchanged.
extern "C" const char *__asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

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
#ifdef BRINDLEWAY_TEST_WIDGETS
    // A program whose tests read its windows over the accessibility bus shows
    // them on a screen of its own, told to a session bus of its own.
    std::unique_ptr<BusSession> bus;
    if (qEnvironmentVariableIsSet("BRINDLEWAY_TEST_BUS") && !::testing::GTEST_FLAG(list_tests)) {
        bus = std::make_unique<BusSession>();
        if (!bus->started())
            return 1;
    }
#endif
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
