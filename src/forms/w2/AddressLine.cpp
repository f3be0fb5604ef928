#include "forms/w2/AddressLine.h"

namespace {

QString joined(const QString &first, const QString &separator, const QString &second)
{
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return first + separator + second;
}

} // namespace

QString AddressLine::cityStateZip(const QString &city, const QString &state, const QString &zip,
                                  const QString &stateZipGap)
{
    return joined(city, QStringLiteral(", "), joined(state, stateZipGap, zip));
}
