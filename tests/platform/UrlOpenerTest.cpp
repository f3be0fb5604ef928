#include "platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class RecordingOpener : public UrlOpener
{
public:
    explicit RecordingOpener(QList<QUrl> *opened) : m_opened(opened) {}
    void open(const QUrl &url) override { m_opened->append(url); }

private:
    QList<QUrl> *m_opened;
};

class UrlOpenerTest : public ::testing::Test
{
protected:
    void SetUp() override { previous = UrlOpener::install(std::make_unique<RecordingOpener>(&opened)); }
    void TearDown() override { UrlOpener::install(std::move(previous)); }

    QList<QUrl> opened;
    std::unique_ptr<UrlOpener> previous;
};

} // namespace

TEST_F(UrlOpenerTest, OpensAPageOfTheSiteUnchanged)
{
    const QString address = UrlOpener::siteBaseAddress() + QStringLiteral("/mac_payroll_software/VersionChecker.asp?ver=1.2");
    UrlOpener::openAddress(address);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(), QStringLiteral("https://www.brindleway.example/mac_payroll_software/VersionChecker.asp?ver=1.2"));
}

TEST_F(UrlOpenerTest, NothingOpensForATextThatIsNoAbsoluteAddress)
{
    for (const QString &text : {QString(), QStringLiteral("faq.asp"), QStringLiteral("http://exa mple.com/%zz")})
        UrlOpener::openAddress(text);
    EXPECT_TRUE(opened.isEmpty());
}
