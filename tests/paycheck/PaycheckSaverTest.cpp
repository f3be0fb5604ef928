/*
 * Checks that the next check number is the given whole number plus one, sign included, and that
 * other text, even a leading space, gives 1001.
 */
#include "paycheck/PaycheckSaver.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(PaycheckSaverNumbers, NextCheckNumberFollowsAWholeNumberElseStartsAt1001)
{
    // The last case does not fit into 64 bits and so counts as no number.
    const std::pair<const char *, qint64> cases[]
        = {{"1050", 1051}, {"+7", 8},     {"-5", -4},    {"", 1001},
           {"12.5", 1001}, {"10a", 1001}, {" 12", 1001}, {"99999999999999999999", 1001}};
    for (const auto &[text, next] : cases)
        EXPECT_EQ(PaycheckSaver::nextCheckNumber(QLatin1String(text)), next) << text;
}

} // namespace
