#include "forms/941/windows/Form941Window.h"

#include "forms/941/windows/Form941Controls.h"
#include "widgets/Alerts.h"

Form941Window::Form941Window(const QString &identifier, const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(identifier);
    setWindowTitle(title);
}

Form941Window::~Form941Window() = default;

void Form941Window::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_appeared)
        return;
    m_appeared = true;
    db = companyFileOrClose(this);
    if (!db)
        return;
    viewDidAppear();
}
