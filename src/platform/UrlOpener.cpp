#include "platform/UrlOpener.h"

#include "platform/ServiceSlot.h"

#include <QDesktopServices>

namespace {

constexpr auto siteBase = "https://www.brindleway.example";

class DesktopOpener : public UrlOpener
{
public:
    void open(const QUrl &url) override { QDesktopServices::openUrl(url); }
};

using Installed = ServiceSlot<UrlOpener, DesktopOpener>;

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
    return Installed::install(std::move(opener));
}

UrlOpener &UrlOpener::current()
{
    return Installed::current();
}
