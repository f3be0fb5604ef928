// RecordedPages: the web pages a test's windows open in the browser, recorded instead of opened.
#pragma once

#include <QStringList>

#include <memory>

class UrlOpener;

// Records the addresses opened in the browser for the lifetime of the object.
class RecordedPages
{
public:
    RecordedPages();
    ~RecordedPages();
    QStringList addresses() const { return *m_addresses; }

private:
    std::shared_ptr<QStringList> m_addresses = std::make_shared<QStringList>();
    std::unique_ptr<UrlOpener> m_previous;
};
