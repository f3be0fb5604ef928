/*
 * Builds the frame of a setup page: heading, hidden problem line, then a content widget that the
 * derived page fills. Reads are passed in as callbacks, so the handling of SQLiteError sits here.
 * load() locks the content on failure and unlocks it on success, while renew() leaves the page's
 * state alone.
 */
#include "company/windows/SetupPage.h"

#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "store/SQLiteError.h"
#include "widgets/PageStyle.h"

#include <QLabel>
#include <QVBoxLayout>

SetupPage::SetupPage(const QString &scene, const QString &title, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(scene);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageStyle::heading(title, this));
    lbLoadProblem = new QLabel(this);
    lbLoadProblem->setObjectName(QStringLiteral("lbLoadProblem"));
    lbLoadProblem->setWordWrap(true);
    lbLoadProblem->hide();
    layout->addWidget(lbLoadProblem);
    m_content = new QWidget(this);
    // A layout made with a widget as its parent installs itself there; contentLayout() relies on
    // this when it casts m_content->layout().
    new QVBoxLayout(m_content);
    layout->addWidget(m_content);
    layout->addStretch();
}

QVBoxLayout *SetupPage::contentLayout() const
{
    return qobject_cast<QVBoxLayout *>(m_content->layout());
}

void SetupPage::observe(const QString &notification, const std::function<void()> &reload)
{
    NotificationCenter::defaultCenter().observe(notification, this, [reload](const QVariant &) { reload(); });
}

void SetupPage::load(const std::function<void()> &read)
{
    try {
        read();
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
        lbLoadProblem->setText(QStringLiteral("The company settings cannot be read: %1. Nothing can be changed here "
                                              "until the company file can be read again.")
                                   .arg(error.message()));
        lbLoadProblem->show();
        // Disabling the container disables the controls inside it. The problem line is outside, so
        // it is not greyed out.
        m_content->setEnabled(false);
        return;
    }
    lbLoadProblem->hide();
    m_content->setEnabled(true);
}

void SetupPage::renew(const std::function<void()> &read)
{
    try {
        read();
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
    }
}
