// CheckCharFormatter: the input check of text fields that hold MICR characters.
#pragma once

#include <QValidator>

// An edit is accepted when the field's whole text afterwards is empty or made of
// MICR characters only ("1234567890 abcdABCD"); otherwise it is simply refused
// and the field keeps its text. No length limit, no message.
class CheckCharFormatter : public QValidator
{
    Q_OBJECT

public:
    explicit CheckCharFormatter(QObject *parent = nullptr);

    static bool isPartialStringValid(const QString &text);

    State validate(QString &input, int &pos) const override;
};
