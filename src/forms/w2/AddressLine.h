// AddressLine: the city, state and ZIP line of an address on the W-2 and W-3, joined from the parts that are filled.
#pragma once

#include <QString>

namespace AddressLine {

// City + ", " + state + stateZipGap + ZIP, each empty part left out with the
// separator beside it, so an address without a city reads "TX  78701" and
// one with no parts at all is an empty line rather than a lone ",".
QString cityStateZip(const QString &city, const QString &state, const QString &zip, const QString &stateZipGap);

} // namespace AddressLine
