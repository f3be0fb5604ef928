// Cell: one value of a result row, read by callers through its text form.
#pragma once

#include <QString>

#include <optional>
#include <variant>

class Cell
{
public:
    enum class Kind { Integer, Real, Single, Text, Other };

    Cell()
        : m_value(QString())
    { } // the empty text (SQL NULL)
    Cell(qint64 value)
        : m_value(value)
    { }
    Cell(int value)
        : m_value(qint64(value))
    { }
    Cell(double value)
        : m_value(value)
    { }
    Cell(float value)
        : m_value(value)
    { } // never money: see tax/Money.h
    Cell(const QString &value)
        : m_value(value)
    { }
    Cell(const char *value)
        : m_value(QString::fromUtf8(value))
    { }

    static Cell other() { return Cell(OtherTag{}); }

    Kind kind() const { return Kind(m_value.index()); }
    bool isInteger() const { return kind() == Kind::Integer; }

    // Integer as its digits; real as the shortest decimal that reads back to the
    // same double (".0" added when whole); single likewise at single precision;
    // text as itself; other as the empty text.
    QString text() const;

    // The integer value; 0 for any other kind.
    qint64 toInteger() const;
    // The value of an integer or a real; none for any other kind.
    std::optional<double> toReal() const;

    bool operator==(const Cell &other) const = default;

private:
    struct OtherTag {
        bool operator==(const OtherTag &) const = default;
    };
    explicit Cell(OtherTag tag)
        : m_value(tag)
    { }

    std::variant<qint64, double, float, QString, OtherTag> m_value;
};
