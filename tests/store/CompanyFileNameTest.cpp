#include "store/CompanyFileName.h"

#include <gtest/gtest.h>

namespace {

TEST(CompanyFileNameTest, OnlyOneFileNameInsideTheCompanyFolderIsAccepted)
{
    struct Case {
        const char *what;
        QString name;
        const char *refusal; // part of the refusal; empty when the name is accepted
    };
    const Case cases[] = {
        {"a plain name", QStringLiteral("Acme & Sons.dat"), ""},
        {"a hidden file", QStringLiteral(".Acme.dat"), ""},
        {"as long as a file name can be", QString(251, QLatin1Char('a')) + QStringLiteral(".dat"), ""},
        {"accented letters", QStringLiteral("Café Müller.dat"), ""},
        {"empty", QString(), "No company file name"},
        {"the parent folder", QStringLiteral("../other.dat"), "folder part"},
        {"a subfolder", QStringLiteral("a/b.dat"), "folder part"},
        {"the folder itself", QStringLiteral(".."), "folder part"},
        {"a control character", QStringLiteral("\u0001Acme.dat"), "U+0001"},
        {"a control character and a folder", QStringLiteral("../\u001fx.dat"), "U+001F"},
        {"one byte too long", QString(252, QLatin1Char('a')) + QStringLiteral(".dat"), "256 bytes long"},
        {"thousands of characters", QString(3000, QLatin1Char('a')) + QStringLiteral(".dat"), "at most 255 bytes"},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        const QString refusal = CompanyFileName::refusal(test.name);
        if (*test.refusal == '\0')
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        else
            EXPECT_TRUE(refusal.contains(QLatin1String(test.refusal))) << refusal.toStdString();
    }
}

} // namespace
