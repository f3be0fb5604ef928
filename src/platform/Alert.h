// Alert: a message to the user with its buttons, run through the installed presenter.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class Alert
{
public:
    Alert(const QString &messageText, const QString &informativeText);

    QString messageText;
    QString informativeText;
    QStringList buttons; // in the order added; the first is the default

    void addButton(const QString &title) { buttons.append(title); }

    // Shows the alert modally; returns the index of the chosen button (0 = first).
    int runModal() const;
};

// Shows alerts: QMessageBox in the program, a recorder in tests.
class AlertPresenter
{
public:
    virtual ~AlertPresenter() = default;
    virtual int present(const Alert &alert) = 0;

    // Installs the presenter every alert goes through; returns the previous one.
    static std::unique_ptr<AlertPresenter> install(std::unique_ptr<AlertPresenter> presenter);
    static AlertPresenter &current();
};
