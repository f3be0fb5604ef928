#include "widgets/DateField.h"

#include "widgets/Alerts.h"
#include "widgets/InvalidFieldMark.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <utility>

namespace {

const QDate firstDate(2000, 1, 1);
const QDate lastDate(2099, 12, 31);

bool isDateCharacter(const QString &text)
{
    return text.size() == 1
        && ((text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9')) || text[0] == QLatin1Char('/')
            || text[0] == QLatin1Char('-'));
}

const QRegularExpression &partedDate()
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})[/-](\\d{1,2})[/-](\\d{4})$"));
    return pattern;
}

const QRegularExpression &digitsDate()
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    return pattern;
}

} // namespace

DateField::DateField(QWidget *parent)
    : QDateTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    setDateRange(firstDate, lastDate);
    // A date the picker tells of itself (a step, the calendar) tells the typed change with it.
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { m_held = false; });
}

QDate DateField::parseTyped(const QString &text)
{
    for (const QRegularExpression *pattern : {&partedDate(), &digitsDate()}) {
        const QRegularExpressionMatch match = pattern->match(text.trimmed());
        if (match.hasMatch())
            return QDate(match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt());
    }
    return {};
}

QValidator::State DateField::validate(QString &input, int &pos) const
{
    // A whole date being typed is read when it ends, not part by part.
    if (m_whole)
        return QValidator::Intermediate;
    return QDateTimeEdit::validate(input, pos);
}

bool DateField::startsAtTheBeginning() const
{
    const QLineEdit *edit = lineEdit();
    return edit->hasSelectedText() ? edit->selectionStart() == 0 : edit->cursorPosition() == 0;
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        holdChanges();
        m_typed = QGuiApplication::clipboard()->text();
        m_whole = true;
        finishWholeDate();
        return;
    }
    const QString text = event->text();
    if (m_whole) {
        if (isDateCharacter(text)) {
            m_typed += text;
            showTyped();
            if (partedDate().match(m_typed).hasMatch() || digitsDate().match(m_typed).hasMatch())
                finishWholeDate();
            return;
        }
        if (event->key() == Qt::Key_Backspace) {
            m_typed.chop(1);
            showTyped();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            cancelWholeDate();
            return;
        }
        finishWholeDate(); // Return, Tab or another key ends the date, then does its own work
        passOn(event);
        return;
    }
    if (isDateCharacter(text)) {
        holdChanges();
        if (m_recording || startsAtTheBeginning()) {
            if (!m_recording) {
                m_recording = true;
                m_typed.clear();
            }
            m_typed += text;
            // Up to two digits may be the month alone; a third key or a separator makes a whole date.
            if (m_typed.size() > 2 || !text[0].isDigit()) {
                m_whole = true;
                showTyped();
                return;
            }
        }
        const QSignalBlocker quiet(this); // told when the typing ends
        QDateTimeEdit::keyPressEvent(event);
        return;
    }
    m_recording = false;
    tellHeldChange();
    passOn(event);
}

void DateField::passOn(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDateTimeEdit::keyPressEvent(event);
        return;
    }
    holdChanges();
    {
        const QSignalBlocker quiet(this);
        QDateTimeEdit::keyPressEvent(event);
    }
    tellHeldChange();
    Q_EMIT editingFinished();
}

void DateField::holdChanges()
{
    if (std::exchange(m_held, true))
        return;
    m_before = dateTime();
}

void DateField::tellHeldChange()
{
    if (!std::exchange(m_held, false) || dateTime() == m_before)
        return;
    Q_EMIT dateTimeChanged(dateTime());
    if (date() != m_before.date())
        Q_EMIT dateChanged(date());
}

void DateField::focusOutEvent(QFocusEvent *event)
{
    // The whole window losing the keyboard (another window comes up, or this
    // one closes and is destroyed, its handlers gone) ends no typing: the
    // typing goes on when the window comes back.
    if (event->reason() != Qt::ActiveWindowFocusReason)
        endTyping();
    QDateTimeEdit::focusOutEvent(event);
}

void DateField::mousePressEvent(QMouseEvent *event)
{
    endTyping();
    QDateTimeEdit::mousePressEvent(event);
}

void DateField::endTyping()
{
    if (m_whole)
        finishWholeDate();
    m_recording = false;
    tellHeldChange();
}

void DateField::showTyped()
{
    lineEdit()->setText(m_typed);
    lineEdit()->setCursorPosition(int(m_typed.size()));
}

void DateField::endWholeDate(const QDateTime &shown)
{
    m_whole = false;
    m_recording = false;
    {
        const QSignalBlocker quiet(this);
        setDateTime(shown);
        lineEdit()->setText(textFromDateTime(shown)); // also when the date did not change
    }
    tellHeldChange();
}

void DateField::cancelWholeDate()
{
    endWholeDate(m_before);
}

void DateField::finishWholeDate()
{
    const QString typed = m_typed.trimmed();
    const QDate date = parseTyped(typed);
    const bool taken = date.isValid() && date >= firstDate && date <= lastDate;
    markInvalidField(this, !taken);
    endWholeDate(taken ? QDateTime(date, m_before.time()) : m_before);
    if (taken)
        return;
    showAlert(QStringLiteral("Invalid Date"),
              QStringLiteral("\"%1\" is not a date from 01/01/2000 to 12/31/2099. Please type the date as MM/DD/YYYY.")
                  .arg(typed));
}
