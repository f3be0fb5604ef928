// DateField: a date picker showing "MM/dd/yyyy" that takes a whole date typed or pasted, or says it cannot.
#pragma once

#include <QDateTime>
#include <QDateTimeEdit>

// Editing one part (the day, the year) works as in any date picker. A date
// typed from the start of the field ("11/09/2026", "11092026", "1/9/2026") or
// pasted is read whole when it is complete, or when Return, Tab or leaving the
// field ends it: it becomes the date, keeping the time of day, or it is
// refused: the field keeps its date, is marked until a whole date is taken,
// and the user is told. Dates run from 01/01/2000 to 12/31/2099.
//
// Typed keys change the date at once, but a window hears of it (dateChanged,
// dateTimeChanged) once, when the typing ends: a whole date read, or any other
// key, a click or leaving the field; and only when the date is another than
// before the typing, so that a list reads its rows once for a typed date, not
// for every part of it. A step (the arrow keys, the wheel) or the calendar
// tells its date at once.
class DateField : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit DateField(QWidget *parent = nullptr);

    // The date that a whole typed text names: month, day and four-digit year,
    // parted by "/" or "-", or eight digits MMDDYYYY; invalid when it names none.
    static QDate parseTyped(const QString &text);

    QValidator::State validate(QString &input, int &pos) const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool startsAtTheBeginning() const;
    // Hands a key that is no typing to the picker. The picker's Return tells
    // the date even when it is the same; here it is told only when it changed.
    void passOn(QKeyEvent *event);
    // The date before the keys typed, kept to tell their change when they end.
    void holdChanges();
    void tellHeldChange();
    void endTyping();
    void showTyped();
    void finishWholeDate();
    void cancelWholeDate();
    // Shows `shown`, ends a whole date being typed and tells the change of the typing.
    void endWholeDate(const QDateTime &shown);

    QString m_typed;          // the keys typed from the start of the field
    QDateTime m_before;       // the date before the keys typed
    bool m_held = false;      // keys typed have changed the date without telling
    bool m_recording = false; // keys typed from the start are being kept
    bool m_whole = false;     // they are a whole date, shown as typed
};
