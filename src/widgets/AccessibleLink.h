// AccessibleLink: what a screen reader is told of a link: a link, named by its text, that can be pressed.
#pragma once

#include <QAccessibleWidget>

class LinkLabel;

// Qt tells a link (a button drawn as link text) as a push button; a screen
// reader that says "button" for underlined text on the screen misleads. This
// interface tells it as a link, named by its text as it is now (its accessible
// name, when it has one), with the "Press" action that a click, Space or Return
// also does.
class AccessibleLink : public QAccessibleWidget
{
public:
    explicit AccessibleLink(LinkLabel *link);

    // Makes every link of the program answer through this interface (it is
    // asked before Qt's own); once the application object is made.
    static void install();

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    LinkLabel *link() const;
};
