// PrintCount: the count of print runs that reached their last page, kept in the user default "PrintCount".
#pragma once

namespace PrintCount {

// Adds one when the run reached its last page; a cancelled run counts nothing.
void countPrint(bool lastPagePrinted);

} // namespace PrintCount
