// OnlyDoubleFormatter: the input check of numeric text fields and their committed form.
#pragma once

#include <QValidator>

// While typing, a field accepts only the empty text or a text that reads whole as a
// number by strtod in the "C" locale (so "0x1A", "inf" and "nan" too), ASCII only,
// with no white space. A refused edit is simply not applied: the text stays as it
// was before the keystroke. The digit settings shape committedText() only.
class OnlyDoubleFormatter : public QValidator
{
    Q_OBJECT

public:
    explicit OnlyDoubleFormatter(QObject *parent = nullptr);

    // The check of one whole text after an edit.
    static bool isPartialStringValid(const QString &text);

    // The check of one edit from `before` to `after`. A keystroke (at most one
    // character put in) passes the partial-string check. An edit that puts in
    // more at once (a paste, a drop) passes it too, and must give a plain
    // decimal number or the empty text: a paste of "1e9", "nan", "inf" or
    // "0x1A" is refused whole, as typing them from the left is.
    static bool isEditValid(const QString &before, const QString &after);

    State validate(QString &input, int &pos) const override;

    int maximumFractionDigits() const { return m_maximumFractionDigits; }
    void setMaximumFractionDigits(int digits) { m_maximumFractionDigits = digits; }
    int minimumIntegerDigits() const { return m_minimumIntegerDigits; }
    void setMinimumIntegerDigits(int digits) { m_minimumIntegerDigits = digits; }
    int maximumIntegerDigits() const { return m_maximumIntegerDigits; } // -1: no limit
    void setMaximumIntegerDigits(int digits) { m_maximumIntegerDigits = digits; }

    // What a field shows once editing ends: a plain decimal number (no grouping)
    // rounded to the maximum fraction digits (half to even), without trailing
    // zeros, with its whole part padded to the minimum and cut to the maximum
    // integer digits ("12345" with 9 and 9 gives "000012345"). The empty text and
    // texts that are no plain decimal number ("0x1A", "inf") stay as they are.
    QString committedText(const QString &text) const;

private:
    int m_maximumFractionDigits = 0;
    int m_minimumIntegerDigits = 0;
    int m_maximumIntegerDigits = -1;
};
