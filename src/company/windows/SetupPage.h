// SetupPage: what the company setup pages share: the heading, the reload on
// "Refresh" after a company switch, and a line that says when the company could not be read.
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

class SetupPage : public QWidget
{
    Q_OBJECT

protected:
    // The page named after its scene, with its heading.
    SetupPage(const QString &scene, const QString &title, QWidget *parent);

    // Runs `reload` on each post of the notification for as long as the page lives.
    void observe(const QString &notification, const std::function<void()> &reload);

    // The page's controls go here; they are disabled while the company cannot be read.
    QWidget *content() const { return m_content; }
    QVBoxLayout *contentLayout() const;

    // Runs the load; when it throws SQLiteError the page says why and takes no
    // entries until a later load succeeds.
    void load(const std::function<void()> &read);

    // Runs a read that renews part of the page; a failure is only printed, and
    // the page keeps what it shows.
    static void renew(const std::function<void()> &read);

private:
    QWidget *m_content = nullptr;
    QLabel *lbLoadProblem = nullptr; // why the company could not be read
};
