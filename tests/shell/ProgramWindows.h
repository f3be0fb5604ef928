// ProgramWindows: the program's main window over a test company, its pages shown as the left menu shows them.
#pragma once

#include "shell/AppDelegate.h"
#include "shell/MainWindow.h"

#include <gtest/gtest.h>

#include <memory>

class CheckCompany;

// Every scene of the program is registered while the suite runs (the other
// tests of a program register the scenes they need themselves).
class ProgramWindows : public ::testing::Test
{
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    // The main window closes before the test's company and home go.
    void TearDown() override { main.reset(); }
    // Makes the company the current one and shows the main window over it.
    void showMainWindow(const CheckCompany &company);
    // Shows the page of the scene in the main window's right pane, as the left
    // menu does: the page, or null when the scene makes none.
    std::unique_ptr<QWidget> showPage(const QString &storyboard, const QString &identifier) const;

    AppDelegate delegate;
    std::unique_ptr<MainWindow> main;
};
