// RowName: the name generator of a parameter table, so that every row's test has a readable name that stays the same from build to build.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// A test name made of a row's label: its words joined, each begun with a
// capital, and anything but letters, digits and underscores left out
// ("CA single, one allowance" becomes "CASingleOneAllowance").
std::string testNameOf(std::string_view label);

// INSTANTIATE_TEST_SUITE_P(Cases, Suite, ::testing::Values(...), RowName()):
// each row is named after its `name` field.
struct RowName {
    template <typename Row> std::string operator()(const ::testing::TestParamInfo<Row> &info) const
    {
        return testNameOf(info.param.name);
    }
};
