// SSNFormatter: the input check of the SSN field: digits only, at most nine, shown as nine digits.
#pragma once

#include <QValidator>

class QLineEdit;

// While typing, the field takes only an empty text or up to nine digits, so no
// digit is ever dropped from what was typed. When editing ends, a shorter entry
// is shown with leading zeros up to nine digits ("12345" becomes "000012345").
class SSNFormatter : public QValidator
{
    Q_OBJECT

public:
    explicit SSNFormatter(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

    static QString committedText(const QString &text);

    // Gives the field this check and its committed form; the formatter becomes the field's child.
    static void attach(QLineEdit *field);
};
