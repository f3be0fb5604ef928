// MainWindow: the program's main window: the application menu over the main view.
#pragma once

#include <QMainWindow>

class AppDelegate;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The menu items send their actions to `delegate`, which must outlive the window.
    explicit MainWindow(AppDelegate &delegate, QWidget *parent = nullptr);

private:
    void buildMenus(AppDelegate &delegate);
};
