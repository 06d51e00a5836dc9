// SPDX-License-Identifier: MIT
#include "common/search.h"

#include "directory/code_search.h"
#include "directory/dialing_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using phonatlas::EntryStore;
using phonatlas::rowsForKeyRelease;

// Checks the search box and the mouse wheel, the two ways shown here of arriving at a row. Box
// text goes through rowsForKeyRelease, and the step from a match to rows is also tested alone
// through findEntries and rowsToSelect. The wheel tests feed a series of turns to one WheelRows,
// which carries part notches from turn to turn while the caller holds the row. Rows count from 1
// throughout, and in the wheel tests 0 means no current row.
EntryStore storeOf(std::initializer_list<std::string_view> entries) {
    EntryStore store;
    store.add(std::vector<std::string_view>(entries));
    return store;
}

struct KeyReleaseCase {
    const char *why;
    std::u16string boxText;
    std::vector<int> rows;
};

// A list of three, the longest entry 12 characters long, so that 13 characters are searched.
TEST(KeyReleaseSearch, SearchesTheBoxTextsStartAndGivesTheRowsToSelect) {
    // Splitting the last literal ends the \xE7 escape, which would otherwise take the following a
    // as another hex digit.
    const EntryStore list = storeOf({"Albania=+355", "Cuba=+53",
                                     "Cura\xE7"
                                     "ao=+599"});
    EXPECT_EQ(phonatlas::searchedLength(list), 13u);
    // Only "Albania=+355x" of this is searched, and no entry is that long.
    const std::u16string longText = u"Albania=+355" + std::u16string(1'000'000, u'x');
    const KeyReleaseCase cases[] = {
        {"the empty box", u"", {1}},
        {"a name's start, case ignored", u"cu", {2}},
        {"a letter of Windows-1252", u"Cura\u00E7", {3}},
        {"a value", u"+599", {3}},
        {"a whole entry, as long as the longest", u"Albania=+355", {1}},
        {"one character longer than every entry", u"Albania=+355x", {}},
        {"a million characters longer", longText, {}},
        {"a lone surrogate", u"Alb\xD800", {}},
        {"a letter Windows-1252 lacks", u"\u0100", {}},
    };
    for (const auto &[why, boxText, rows] : cases) {
        EXPECT_EQ(rowsForKeyRelease(list, boxText), rows) << why;
        // A window may hand over only the start that is searched: the rows are the same.
        EXPECT_EQ(rowsForKeyRelease(list, std::u16string_view(boxText).substr(0, 13)), rows) << why;
    }
}

TEST(KeyReleaseSearch, OverTheWholeTableSelectsTheNameMatchThenTheValueMatch) {
    EntryStore table;
    table.add(phonatlas::entryTexts());
    // Index 204 matches by name and by value, so row 205 comes twice.
    EXPECT_EQ(rowsForKeyRelease(table, u"Senegal +221"), (std::vector{205, 205}));
    EXPECT_EQ(rowsForKeyRelease(table, u"+44"), (std::vector{239}));
    EXPECT_EQ(rowsForKeyRelease(table, u"ger"), (std::vector{88}));
}

TEST(KeyReleaseSearch, AnEmptyListSelectsNothing) {
    const EntryStore empty;
    // The searched length is the longest entry plus one, 0 + 1 here. The empty text, which selects
    // row 1 in a filled list, finds nothing.
    EXPECT_EQ(phonatlas::searchedLength(empty), 1u);
    EXPECT_EQ(rowsForKeyRelease(empty, u""), std::vector<int>{});
}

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

TEST(RowsToSelect, PutsTheValueMatchLastWhenBothDiffer) {
    // The value match stays last even though its row is the lower one: 3 and 0 become 4 and 1.
    EXPECT_EQ(phonatlas::rowsToSelect({.byName = 3, .byValue = 0}), (std::vector{4, 1}));
    EXPECT_EQ(phonatlas::rowsToSelect({.byName = {}, .byValue = 7}), (std::vector{8}));
}

// A delta of 120 is one notch. Negative deltas move down to higher rows, positive ones move up.
struct Turn {
    int delta;
    int rowAfter;
};

struct WheelCase {
    const char *name;
    int startRow;
    std::vector<Turn> turns;
};

class WheelRowsTurns : public testing::TestWithParam<WheelCase> {};

// Each case turns one wheel from a start row in a list of 255 data rows.
TEST_P(WheelRowsTurns, MovesOneRowPerNotchWithinTheDataRows) {
    // One object serves the whole case, since it keeps the part of a notch left over between
    // turns. A new one for each turn would never add -40 three times up to a row.
    phonatlas::WheelRows wheel;
    int row = GetParam().startRow;
    for (const Turn &turn : GetParam().turns) {
        // The returned row is passed back in on the next turn, so each step starts from the row
        // already limited to the list.
        row = wheel.turn(turn.delta, row, 255);
        EXPECT_EQ(row, turn.rowAfter) << "after a turn by " << turn.delta;
    }
}

// In leftOversWaitForTheNextTurn, -150 moves one row and leaves -30, which with -90 makes the next
// full notch. At the ends, surplus notches are dropped: 600 from row 2 stops at 1, and a single
// -120 then reaches 2 at once. Row 0 stays 0 in both directions.
INSTANTIATE_TEST_SUITE_P(
    Turns, WheelRowsTurns,
    testing::Values(WheelCase{"towardsTheUserMovesDown", 10, {{-120, 11}, {-240, 13}}},
                    WheelCase{"awayFromTheUserMovesUp", 10, {{120, 9}, {360, 6}}},
                    WheelCase{
                        "partsOfANotchAddUp", 10, {{-40, 10}, {-40, 10}, {-40, 11}, {-40, 11}}},
                    WheelCase{"leftOversWaitForTheNextTurn", 10, {{-150, 11}, {-90, 12}, {30, 12}}},
                    WheelCase{"directionChangeCancels", 10, {{-60, 10}, {60, 10}, {120, 9}}},
                    WheelCase{"keptAtTheFirstRow", 2, {{600, 1}, {120, 1}, {-120, 2}}},
                    WheelCase{"keptAtTheLastRow", 254, {{-600, 255}, {-120, 255}, {120, 254}}},
                    WheelCase{"noCurrentRowNoMove", 0, {{-120, 0}, {120, 0}}}),
    [](const testing::TestParamInfo<WheelCase> &info) { return std::string(info.param.name); });

} // namespace
