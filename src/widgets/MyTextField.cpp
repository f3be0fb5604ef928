#include "widgets/MyTextField.h"

#include "platform/Storyboard.h"

MyTextField::MyTextField(const QString &text, QWidget *parent)
    : LinkLabel(text, parent)
{
    connect(this, &LinkLabel::clicked, this, &MyTextField::mouseDown);
}

void MyTextField::setAction(Action action)
{
    m_action = std::move(action);
}

void MyTextField::mouseDown()
{
    if (m_action) {
        m_action();
        return;
    }
    const bool dateBasis = text() == QLatin1String("Change");
    runModalWindow(QStringLiteral("Main"),
                   dateBasis ? QStringLiteral("Id_Windows_ReportDate") : QStringLiteral("Id_Windows_Preparer"));
}
