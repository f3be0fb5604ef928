#include "store/Cell.h"

#include "platform/NumberText.h"

QString Cell::text() const
{
    switch (kind()) {
    case Kind::Integer:
        return QString::number(std::get<qint64>(m_value));
    case Kind::Real:
        return NumberText::shortest(std::get<double>(m_value));
    case Kind::Single:
        return NumberText::shortest(std::get<float>(m_value));
    case Kind::Text:
        return std::get<QString>(m_value);
    case Kind::Other:
        break;
    }
    return QString();
}

qint64 Cell::toInteger() const
{
    return isInteger() ? std::get<qint64>(m_value) : 0;
}

std::optional<double> Cell::toReal() const
{
    switch (kind()) {
    case Kind::Integer:
        return double(std::get<qint64>(m_value));
    case Kind::Real:
        return std::get<double>(m_value);
    case Kind::Single:
    case Kind::Text:
    case Kind::Other:
        break;
    }
    return std::nullopt;
}
