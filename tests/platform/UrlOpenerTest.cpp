#include "platform/UrlOpener.h"
#include "support/RecordedPages.h"

#include <gtest/gtest.h>

namespace {

class UrlOpenerTest : public ::testing::Test
{
protected:
    RecordedPages pages;
};

} // namespace

TEST_F(UrlOpenerTest, OpensAPageOfTheSiteUnchanged)
{
    const QString address
        = UrlOpener::siteBaseAddress() + QStringLiteral("/mac_payroll_software/VersionChecker.asp?ver=1.2");
    UrlOpener::openAddress(address);
    ASSERT_EQ(pages.addresses().size(), 1);
    EXPECT_EQ(pages.addresses().first(),
              QStringLiteral("https://www.brindleway.example/mac_payroll_software/VersionChecker.asp?ver=1.2"));
}

TEST_F(UrlOpenerTest, NothingOpensForATextThatIsNoAbsoluteAddress)
{
    for (const QString &text : {QString(), QStringLiteral("faq.asp"), QStringLiteral("http://exa mple.com/%zz")})
        UrlOpener::openAddress(text);
    EXPECT_TRUE(pages.addresses().isEmpty());
}
