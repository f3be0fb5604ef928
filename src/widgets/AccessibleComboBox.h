// AccessibleComboBox: what a screen reader is told of a pop-up list: its caption and the item it shows, in its name.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

// On this platform Qt names a pop-up after the item it shows ("No Selection")
// and leaves its caption to the label tied to it, if there is one; and the
// desktop's accessibility bus passes a pop-up's name on, but not its value.
// This interface names it "caption: item" ("State: New York"): its accessible
// name or the caption whose buddy it is, then the item it shows (the text of
// an editable one), so the bus hears both, and hears the name again whenever
// the item changes (Qt tells it then). The list it opens (an item for each of
// its items, see AccessibleChoiceList) and the text field of an editable one
// are its children; "Press" and "ShowMenu" open or close the list, "SetFocus"
// gives it the keyboard.
class AccessibleComboBox : public QAccessibleWidget
{
public:
    explicit AccessibleComboBox(QComboBox *box);

    // Makes every pop-up of the program, and the list it opens, answer through
    // these interfaces (they are asked before Qt's own); once the application
    // object is made.
    static void install();

    // What the pop-up `box` is called, without the item it shows.
    static QString captionOf(QComboBox *box);

    QString text(QAccessible::Text kind) const override;
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QComboBox *comboBox() const;
    QString caption() const;
};
