/*
 * Compares the titles that WindowTitle::forCompany makes for a table of file names with a fixed
 * prefix and the account name. Names of four characters or fewer leave the account name empty.
 */
#include "widgets/WindowTitle.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(WindowTitleTest, AccountNameIsTheFileNameWithoutItsLastFourCharacters)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Company.dat", "Company"},
        {"A.dat", "A"},
        {".dat", ""},
        {"abc", ""},
        {"", ""},
        {"Caf\u00e9 Ren\u00e9e.dat", "Caf\u00e9 Ren\u00e9e"},
    };
    for (const auto &[file, account] : cases) {
        EXPECT_EQ(WindowTitle::forCompany(QString::fromUtf8(file)),
                  "Brindleway | Selected Account: " + QString::fromUtf8(account))
            << file;
    }
}

} // namespace
