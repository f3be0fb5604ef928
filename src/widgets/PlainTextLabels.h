// PlainTextLabels: the program's rule that every label shows its text as written, never as markup.
#pragma once

#include <QObject>

class QCoreApplication;

// Qt shows a label's text as rich text when it looks like markup, so an
// employee named "<b>Bold</b>" would show bold and "<img src=...>" would load
// a file. Installed on the application, this sets every label that is left at
// Qt's automatic format to plain text when it is first polished, before it is
// first shown, whatever window made it and whatever value it shows. A label
// meant to show markup says so with setTextFormat(Qt::RichText) and keeps it.
class PlainTextLabels : public QObject
{
    Q_OBJECT

public:
    // Once, before any window is made; the application owns the rule.
    static void install(QCoreApplication &application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
