// MyTextField: a label that works as a link; a click opens the date-basis window
// or the paid-preparer window, or runs the action its owner put in their place.
#pragma once

#include "widgets/LinkLabel.h"

#include <functional>

class MyTextField : public LinkLabel
{
    Q_OBJECT

public:
    using Action = std::function<void()>;

    explicit MyTextField(const QString &text, QWidget *parent = nullptr);

    // Replaces what a click does; an empty action restores the standard one.
    void setAction(Action action);

    // What a click does: the owner's action when one is set; otherwise the
    // window "Id_Windows_ReportDate" of storyboard "Main" when the text is
    // exactly "Change", and "Id_Windows_Preparer" for any other text, run
    // modally. Returns when that run has ended.
    void mouseDown();

private:
    Action m_action; // the owner's replacement; empty for the standard one
};
