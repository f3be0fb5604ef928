#include "platform/WebPages.h"

#include "platform/Bundle.h"
#include "platform/Console.h"
#include "platform/UrlOpener.h"

QString WebPages::address(const QString &path, const QString &query)
{
    QString text = UrlOpener::siteBaseAddress() + path;
    if (!query.isEmpty())
        text += QLatin1Char('?') + query;
    return text;
}

QString WebPages::orderCheckPaperAddress()
{
    return address(QStringLiteral("/product_orderpaper.asp"));
}

QString WebPages::quickStartGuideAddress()
{
    return address(QStringLiteral("/mac_payroll_software/Brindleway_mac_guide.asp"), QStringLiteral("s=Brindleway"));
}

QString WebPages::faqAddress()
{
    return address(QStringLiteral("/faq.asp"));
}

QString WebPages::versionCheckAddress()
{
    return address(QStringLiteral("/mac_payroll_software/VersionChecker.asp"),
                   QStringLiteral("ver=") + Bundle::version());
}

void WebPages::openWebPage(const QString &address)
{
    UrlOpener::openAddress(address);
}

void WebPages::openWebPageAndPrint(const QString &address)
{
    openWebPage(address);
    Console::print(address);
}

void WebPages::openVersionCheckPage()
{
    if (Bundle::version().isEmpty())
        return;
    openWebPage(WebPages::versionCheckAddress());
}
