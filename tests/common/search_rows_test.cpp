// SPDX-License-Identifier: MIT
#include "common/search_rows.h"

#include "directory/code_search.h"
#include "directory/dialing_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how a search result becomes the rows to select. The table cases run findEntries first and
// pass its match on to rowsToSelect, while the last test builds matches by hand to fix the order
// and the missing name. Indexes in a match count from 0 and rows from 1.
struct SearchCase {
    const char *name;
    std::string text;
    std::vector<int> rows;
};

class RowsToSelect : public testing::TestWithParam<SearchCase> {};

// Over the whole table, as a key release in the search box runs it.
TEST_P(RowsToSelect, SelectsTheNameMatchThenTheValueMatch) {
    const auto match = phonatlas::findEntries(phonatlas::entryTexts(), GetParam().text);
    EXPECT_EQ(phonatlas::rowsToSelect(match), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RowsToSelect,
    testing::Values(SearchCase{"emptyText", "", {1}}, SearchCase{"nameOnly", "ger", {88}},
                    SearchCase{"valueOnly", "+44", {239}},
                    SearchCase{"nameThenValue", "Senegal +221", {205, 205}},
                    SearchCase{"firstEqualValue", "+1", {39}}, SearchCase{"nothing", "xyz", {}}),
    [](const testing::TestParamInfo<SearchCase> &info) { return std::string(info.param.name); });

// Index 3 by name and 0 by value give rows 4 and 1: the order is name then value, not ascending.
// An empty name match adds no row, so index 7 alone gives 8.
TEST(RowsToSelect, PutsTheValueMatchLastWhenBothDiffer) {
    EXPECT_EQ(phonatlas::rowsToSelect({.byName = 3, .byValue = 0}), (std::vector{4, 1}));
    EXPECT_EQ(phonatlas::rowsToSelect({.byName = {}, .byValue = 7}), (std::vector{8}));
}

} // namespace
