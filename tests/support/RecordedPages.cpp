#include "support/RecordedPages.h"

#include "platform/UrlOpener.h"

namespace {

class RecordingOpener : public UrlOpener
{
public:
    explicit RecordingOpener(std::shared_ptr<QStringList> addresses)
        : m_addresses(std::move(addresses))
    { }
    void open(const QUrl &url) override { m_addresses->append(url.toString()); }

private:
    std::shared_ptr<QStringList> m_addresses;
};

} // namespace

RecordedPages::RecordedPages()
    : m_previous(UrlOpener::install(std::make_unique<RecordingOpener>(m_addresses)))
{ }

RecordedPages::~RecordedPages()
{
    UrlOpener::install(std::move(m_previous));
}
