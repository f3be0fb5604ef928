// Tools: the Tools page: links to the general tax calculator, the California
// ETT calculator and the tools guide.
#pragma once

#include <QWidget>

class LinkLabel;

class Tools : public QWidget
{
    Q_OBJECT

public:
    explicit Tools(QWidget *parent = nullptr);

public Q_SLOTS:
    void General_Clicked();
    void ETT_Clicked();
    void Help_Clicked();

private:
    LinkLabel *GeneraltaxCal = nullptr; // the general tax calculator link
    LinkLabel *CalEtt = nullptr;        // the California ETT calculator link
    LinkLabel *ToolHelp = nullptr;      // the help link
};
