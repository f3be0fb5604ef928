#include "platform/UrlOpener.h"

#include <QDesktopServices>

namespace {

constexpr auto siteBase = "https://www.brindleway.example";

class DesktopOpener : public UrlOpener
{
public:
    void open(const QUrl &url) override { QDesktopServices::openUrl(url); }
};

std::unique_ptr<UrlOpener> &installed()
{
    static std::unique_ptr<UrlOpener> opener = std::make_unique<DesktopOpener>();
    return opener;
}

} // namespace

QString UrlOpener::siteBaseAddress()
{
    return QString::fromLatin1(siteBase);
}

void UrlOpener::openAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return;
    current().open(url);
}

std::unique_ptr<UrlOpener> UrlOpener::install(std::unique_ptr<UrlOpener> opener)
{
    if (!opener)
        opener = std::make_unique<DesktopOpener>();
    std::swap(installed(), opener);
    return opener;
}

UrlOpener &UrlOpener::current()
{
    return *installed();
}
