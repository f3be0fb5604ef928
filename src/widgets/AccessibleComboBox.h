// AccessibleComboBox: what a screen reader is told of a pop-up list: its caption as its name, the item it shows as its value.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

// On this platform Qt names a pop-up after the item it shows ("No Selection"),
// whatever its caption or accessible name; this interface names it as every
// other field: its accessible name, or the caption whose buddy it is. The list
// it opens and the text field of an editable one are its children; "Press" and
// "ShowMenu" open or close the list, "SetFocus" gives it the keyboard.
class AccessibleComboBox : public QAccessibleWidget
{
public:
    explicit AccessibleComboBox(QComboBox *box);

    // Makes every pop-up of the program answer through this interface (it is
    // asked before Qt's own); once the application object is made.
    static void install();

    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QComboBox *comboBox() const;
};
