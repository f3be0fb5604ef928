// UrlOpener: shows a web page in the user's browser, behind an interface tests replace.
#pragma once

#include <QString>
#include <QUrl>

#include <memory>

class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl &url) = 0;

    // The maker's web site; page addresses are this base followed by their path.
    static QString siteBaseAddress();

    // Opens the text as an address through the installed opener. Nothing opens when
    // the text is no valid absolute address; the browser's answer is not read.
    static void openAddress(const QString &address);

    // Installs the opener (QDesktopServices by default); returns the previous one.
    static std::unique_ptr<UrlOpener> install(std::unique_ptr<UrlOpener> opener);
    static UrlOpener &current();
};
