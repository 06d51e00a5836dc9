// SPDX-License-Identifier: MIT
#include "common/key_release_search.h"

#include "directory/dialing_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using phonatlas::EntryStore;
using phonatlas::rowsForKeyRelease;

// Checks which rows a key release in the search box selects, going from the box's UTF-16 text to
// row numbers counted from 1. Small stores built from literals pin down the edge cases, and the
// table of dialing codes covers real entries. Each small case runs twice, with the full text and
// with its first 13 characters, and both runs must agree.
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
    // The last literal is split after \xE7 because a hex escape takes in every hex digit that
    // follows, and the a of "ao" is one.
    const EntryStore list = storeOf({"Albania=+355", "Cuba=+53",
                                     "Cura\xE7"
                                     "ao=+599"});
    EXPECT_EQ(phonatlas::searchedLength(list), 13u);
    // Its first 13 characters are "Albania=+355x", already longer than every entry, so the rest
    // cannot change the result.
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
    // One entry matches both by name and by value, and its row is given twice, not merged.
    EXPECT_EQ(rowsForKeyRelease(table, u"Senegal +221"), (std::vector{205, 205}));
    EXPECT_EQ(rowsForKeyRelease(table, u"+44"), (std::vector{239}));
    EXPECT_EQ(rowsForKeyRelease(table, u"ger"), (std::vector{88}));
}

TEST(KeyReleaseSearch, AnEmptyListSelectsNothing) {
    const EntryStore empty;
    // The longest length is 0 here, and one more makes 1.
    EXPECT_EQ(phonatlas::searchedLength(empty), 1u);
    EXPECT_EQ(rowsForKeyRelease(empty, u""), std::vector<int>{});
}

} // namespace
