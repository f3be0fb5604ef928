#include "platform/MessageBoxPresenter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

int MessageBoxPresenter::present(const Alert &alert)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), alert.messageText);
    box.setInformativeText(alert.informativeText);
    // After the informative text: the box gives its own format to both labels.
    // A name in a message is shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    const QStringList titles = alert.buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : alert.buttons;
    std::vector<QPushButton *> buttons;
    for (const QString &title : titles)
        buttons.push_back(box.addButton(title, QMessageBox::AcceptRole));
    box.setDefaultButton(buttons.front());
    box.exec();
    for (int i = 0; i < int(buttons.size()); ++i) {
        if (box.clickedButton() == buttons[i])
            return i;
    }
    return 0;
}
