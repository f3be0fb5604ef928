// WebPages: the maker's web pages that the application menu and the dialogs open.
#pragma once

#include <QString>

namespace WebPages {

// The site's base address followed by the path, and "?" and the query when given.
QString address(const QString &path, const QString &query = {});

QString orderCheckPaperAddress(); // "/product_orderpaper.asp"
QString quickStartGuideAddress(); // the quick start guide, with "s=Brindleway"
QString faqAddress();             // "/faq.asp"

// The update check with the program's version as it stands ("ver=1.0.0"), not escaped.
QString versionCheckAddress();

// Opens the address in the browser; nothing opens when it is no valid address.
// The browser's answer is not read.
void openWebPage(const QString &address);

// Opens the address as openWebPage does, then writes it on the console.
void openWebPageAndPrint(const QString &address);

// Opens the update-check page with the program's version.
void openVersionCheckPage();

} // namespace WebPages

// The shared services, also by their plain names.
using WebPages::openVersionCheckPage;
using WebPages::openWebPage;
using WebPages::openWebPageAndPrint;
