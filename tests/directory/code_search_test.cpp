// SPDX-License-Identifier: MIT
#include "directory/code_search.h"
#include "directory/dialing_codes.h"
#include "directory/windows1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace phonatlas {

// Shows a failed comparison as the two indices rather than as bytes.
void PrintTo(const SearchMatch &match, std::ostream *out) {
    const auto show = [out](const std::optional<int> &index) {
        if (index) {
            *out << *index;
        } else {
            *out << "none";
        }
    };
    *out << "{byName ";
    show(match.byName);
    *out << ", byValue ";
    show(match.byValue);
    *out << "}";
}

} // namespace phonatlas

namespace {

using phonatlas::findEntries;
using phonatlas::longestEntryLength;
using phonatlas::SearchMatch;

std::span<const std::string_view> wholeTable() {
    return phonatlas::entryTexts();
}

// Expected results, by entry index (entry i is shown on the list's row i + 1).
constexpr SearchMatch byName(int index) {
    return {.byName = index, .byValue = std::nullopt};
}
constexpr SearchMatch byValue(int index) {
    return {.byName = std::nullopt, .byValue = index};
}
constexpr SearchMatch both(int index) {
    return {.byName = index, .byValue = index};
}
constexpr SearchMatch none{};

struct SearchCase {
    std::string text; // UTF-8, as the search box holds it
    SearchMatch expected;
};

void PrintTo(const SearchCase &c, std::ostream *out) {
    *out << testing::PrintToString(c.text) << " -> " << testing::PrintToString(c.expected);
}

// A test name that spells the text out, so that a failure and `ctest -R` name the case:
// letters and digits as they are, a blank as '_', other ASCII characters by name and any other
// byte by its hex value; a long text is cut short and its length added. The expected entry
// follows, which also keeps apart texts that differ only after the cut.
std::string caseName(const testing::TestParamInfo<SearchCase> &info) {
    static const std::array<std::pair<char, const char *>, 14> named = {{
        {'+', "Plus"},
        {'=', "Eq"},
        {'-', "Dash"},
        {'*', "Star"},
        {',', "Comma"},
        {'.', "Dot"},
        {'\t', "Tab"},
        {'(', "Open"},
        {')', "Close"},
        {'&', "And"},
        {'/', "Slash"},
        {'\'', "Quote"},
        {'"', "DoubleQuote"},
        {':', "Colon"},
    }};
    constexpr std::size_t longest = 40;
    const std::string &text = info.param.text;
    std::string name = text.empty() ? "Empty" : "";
    for (const char c : text) {
        if (name.size() >= longest) {
            name += "_etc" + std::to_string(text.size()) + "bytes";
            break;
        }
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && std::isalnum(byte)) {
            name += c;
        } else if (c == ' ') {
            name += '_';
        } else if (const auto *found = std::find_if(named.begin(), named.end(),
                                                    [c](const auto &n) { return n.first == c; });
                   found != named.end()) {
            name += found->second;
        } else {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02X", byte);
            name += "x";
            name += hex;
        }
    }
    const SearchMatch &expected = info.param.expected;
    if (expected.byName) {
        name += "_name" + std::to_string(*expected.byName);
    }
    if (expected.byValue) {
        name += "_value" + std::to_string(*expected.byValue);
    }
    if (expected == none) {
        name += "_none";
    }
    return name;
}

std::string entry90() {
    return phonatlas::windows1252ToUtf8(phonatlas::entryText(90));
}

class CodeSearchTest : public testing::TestWithParam<SearchCase> {};

TEST_P(CodeSearchTest, FindsTheExpectedEntries) {
    const auto &[text, expected] = GetParam();
    EXPECT_EQ(findEntries(wholeTable(), text), expected);
}

// Entry indices; the list shows entry i on row i + 1.
const SearchCase searchCases[] = {
    {"", byName(0)},
    {"a", byName(0)},
    {"A", byName(0)},
    {"c", byName(36)},
    {"T", byName(177)}, // "thern Marianas..." comes before "Taiwan"
    {"S", byName(196)},
    {"Se", byName(204)},
    {"us", byName(240)},
    {"UNITED", byName(237)},
    {"United S", byName(239)},
    {"Co", byName(47)},
    {"C\u00F4", byName(54)},
    {"C\u00D4", byName(54)},
    {"CURA\u00C7", byName(58)},
    {" Canada", none},
    {"Cuba", byName(56)},
    {"Cuba ", byName(57)},
    {"Cuba=", byName(56)},
    {"Guinea", byName(99)},
    {"Guinea=", byName(100)},
    {"Canada=+", byName(38)},
    {"CANADA=+1", byName(38)},
    {"Canada=+1x", none},
    {"Z", byName(252)},
    {"Zx", none},
    {"x", none},
    {"Search...", none},
    {"+1", byValue(38)},
    {"+", none},
    {"+44", byValue(238)},
    {"+672", byValue(13)},
    {"+672 Antigua=+1-268*", byValue(7)},
    {"+672 antigua=+1-268*", none},
    {"+5399", byValue(57)},
    {"+1-869*", byValue(169)},
    {"+1-869", none},
    {"+1-787*", none},
    {"+1-787* or=+1-939*", byValue(190)},
    {"+1-939*", none}, // the tail of that value, after its second '='
    {"+8812,=+8813", byValue(71)},
    {"+8812", none},
    {"+8813", none},
    {"+808", byValue(248)},
    {"+808 Iran=+98", byValue(116)},
    {"Iran", none},
    {"+98", none},
    {"Antigua", none},
    {"Equatorial Guinea", none},
    {"+1-268*", byValue(20)},
    {"+39", byValue(121)},
    {"+39, +379", byValue(245)},
    {"Wake Island", byName(248)},
    {"Wake Island ", none},
    {"Wake Island\t", byName(248)},
    {"Senegal", byName(204)},
    {"Senegal +221", both(204)},
    {"Senegal=", none},
    {"enegal +221", none},
    {"Nor", byName(176)},
    {"Norw", byName(178)},
    {"Dominica", byName(64)},
    {"Dominican", byName(65)},
    {"Global Mobile Satellite System (GMSS)=+881\u201D", byName(90)},
    {"+881\u201D,\u201DICO Global=8810,8811\u201D,\u201DEllipso=8812, "
     "8813\u201D,\u201DIridium=8816, "
     "8817\u201D,\u201DGlobalstar=8818, 8819",
     byValue(90)},
    {entry90(), byName(90)},
    {entry90() + "9", none},
    {std::string(132, 'a'), none},
    {"Canada \u2603", none}, // a character no entry can hold
    {"Cura\xC3", none},      // not valid UTF-8
    {"r\u00C9UNION", byName(192)},
};

INSTANTIATE_TEST_SUITE_P(WholeTable, CodeSearchTest, testing::ValuesIn(searchCases), caseName);

TEST(CodeSearchRulesTest, BothRulesAnswerEachOnItsOwnEntry) {
    // No entry of the real table begins with '+', so only a small list shows two different
    // entries.
    const std::vector<std::string_view> entries = {"Alpha=+2", "+1 service=+9", "Beta=+1"};
    EXPECT_EQ(findEntries(entries, "+1"), (SearchMatch{.byName = 1, .byValue = 2}));
}

TEST(CodeSearchRulesTest, EachRuleStopsAtItsFirstMatch) {
    const std::vector<std::string_view> names = {"Ab=+1", "ab=+1", "AB=+2"};
    EXPECT_EQ(findEntries(names, "ab"), byName(0));

    const std::vector<std::string_view> values = {"X=+7", "Y=+7"};
    EXPECT_EQ(findEntries(values, "+7"), byValue(0));
}

TEST(CodeSearchRulesTest, AValueIsTheTextAfterTheFirstEqualsSign) {
    const std::vector<std::string_view> entries = {"A=b=c", "d=c", "c", "E="};
    EXPECT_EQ(findEntries(entries, "c"), (SearchMatch{.byName = 2, .byValue = 1}));
    EXPECT_EQ(findEntries(entries, "b=c"), byValue(0));
    EXPECT_EQ(findEntries(entries, "C"), byName(2)); // a value is compared with its case
}

TEST(CodeSearchRulesTest, ReadsOnlyTheEntriesItIsGiven) {
    EXPECT_EQ(findEntries({}, ""), none);
    EXPECT_EQ(findEntries({}, "a"), none);

    const std::vector<std::string_view> one = {"Only=+1"};
    EXPECT_EQ(findEntries(one, ""), byName(0));

    // Without the last entry, neither its name nor its value is found.
    const std::span<const std::string_view> allButLast(wholeTable().data(),
                                                       wholeTable().size() - 1);
    EXPECT_EQ(findEntries(allButLast, "Zimbabwe"), none);
    EXPECT_EQ(findEntries(allButLast, "+263"), none);
    EXPECT_EQ(findEntries(wholeTable(), "+263"), byValue(254));
}

TEST(CodeSearchRulesTest, NoTextLongerThanTheLongestEntryMatches) {
    const std::vector<std::string_view> entries = {"Ab=+1", "Longest=+123", "C"};
    ASSERT_EQ(longestEntryLength(entries), 12U);
    EXPECT_EQ(findEntries(entries, "longest=+123"), byName(1));
    EXPECT_EQ(findEntries(entries, "Longest=+1234"), none);
    EXPECT_EQ(longestEntryLength({}), 0U);

    // Each entry of the real table with more text after it matches nothing, whole or cut one
    // character past the longest entry (characters, not UTF-8 bytes): what a front end may hand
    // the search of a longer text.
    const std::size_t longest = longestEntryLength(wholeTable());
    for (const std::string_view entry : wholeTable()) {
        const std::string longer = std::string(entry) + std::string(longest, 'x');
        EXPECT_EQ(findEntries(wholeTable(), phonatlas::windows1252ToUtf8(longer)), none) << entry;
        EXPECT_EQ(
            findEntries(wholeTable(), phonatlas::windows1252ToUtf8(longer.substr(0, longest + 1))),
            none)
            << entry;
    }
}

} // namespace
