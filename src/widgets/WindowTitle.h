// WindowTitle: the main window's title, which names the company file in use.
#pragma once

#include <QString>

namespace WindowTitle {

// "Brindleway | Selected Account: " and the company file name without its
// last four characters, its ".dat" (empty for a name of four characters or
// fewer; a character is what the user sees as one).
QString forCompany(const QString &companyFileName);

} // namespace WindowTitle
