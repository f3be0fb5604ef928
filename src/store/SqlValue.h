// SqlValue: one value bound to a statement's positional "?" parameter.
#pragma once

#include <QString>

#include <cstddef>
#include <variant>
#include <vector>

class SqlValue
{
public:
    SqlValue(std::nullptr_t = nullptr)
        : m_value(std::monostate())
    { }
    SqlValue(int value)
        : m_value(qint64(value))
    { }
    SqlValue(qint64 value)
        : m_value(value)
    { }
    SqlValue(double value)
        : m_value(value)
    { }
    SqlValue(const QString &value)
        : m_value(value)
    { }
    SqlValue(const char *value)
        : m_value(QString::fromUtf8(value))
    { }

    const std::variant<std::monostate, qint64, double, QString> &value() const { return m_value; }

private:
    std::variant<std::monostate, qint64, double, QString> m_value;
};

using SqlParams = std::vector<SqlValue>;
