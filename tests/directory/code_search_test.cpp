#include "code_search.h"
#include "dialing_codes.h"
#include "windows1252.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// A list that records every row the search selects, and moves its current row the way the real
// list does (selecting the current row again changes nothing).
class RecordingList : public phonatlas::DirectoryList {
public:
    explicit RecordingList(std::vector<std::string_view> entries, std::string text = {})
        : entries_(std::move(entries)), text_(std::move(text)) {}

    int rowCount() const override { return static_cast<int>(entries_.size()) + 1; }
    std::string_view entry(int i) const override { return entries_.at(static_cast<size_t>(i)); }
    std::string_view value(int i) const override { return phonatlas::entryValue(entry(i)); }
    void selectRow(int row) override {
        EXPECT_GE(row, 1);
        EXPECT_LE(row, rowCount() - 1);
        selected.push_back(row);
        currentRow = row;
    }
    std::string searchText() const override { return text_; }

    std::vector<int> selected;
    int currentRow = 1;

private:
    std::vector<std::string_view> entries_;
    std::string text_;
};

std::vector<std::string_view> wholeTable() {
    std::vector<std::string_view> entries;
    for (int i = 0; i < phonatlas::entryCount; ++i) {
        entries.push_back(phonatlas::entryText(i));
    }
    return entries;
}

constexpr int unchanged = 0;

struct SearchCase {
    std::string text; // UTF-8, as the search box holds it
    int row;          // the row the search ends on, or `unchanged`
};

// Names each case after its text, so that a failure says which text it was.
void PrintTo(const SearchCase &c, std::ostream *out) {
    *out << testing::PrintToString(c.text) << " -> row " << c.row;
}

std::string entry90() {
    return phonatlas::windows1252ToUtf8(phonatlas::entryText(90));
}

class CodeSearchTest : public testing::TestWithParam<SearchCase> {};

TEST_P(CodeSearchTest, SelectsTheExpectedRowFromEveryStartingRow) {
    const auto &[text, row] = GetParam();
    for (const int startRow : {1, 120, 255}) {
        RecordingList list(wholeTable(), text);
        list.currentRow = startRow;
        phonatlas::codeSearch(list);
        if (row == unchanged) {
            EXPECT_THAT(list.selected, IsEmpty()) << "from row " << startRow;
        } else {
            EXPECT_FALSE(list.selected.empty()) << "from row " << startRow;
            EXPECT_EQ(list.currentRow, row) << "from row " << startRow;
        }
    }
}

const SearchCase searchCases[] = {
    {"", 1},
    {"a", 1},
    {"A", 1},
    {"c", 37},
    {"T", 178}, // "thern Marianas..." comes before "Taiwan"
    {"S", 197},
    {"Se", 205},
    {"us", 241},
    {"UNITED", 238},
    {"United S", 240},
    {"Co", 48},
    {"C\u00F4", 55},
    {"C\u00D4", 55},
    {"CURA\u00C7", 59},
    {" Canada", unchanged},
    {"Cuba", 57},
    {"Cuba ", 58},
    {"Cuba=", 57},
    {"Guinea", 100},
    {"Guinea=", 101},
    {"Canada=+", 39},
    {"CANADA=+1", 39},
    {"Canada=+1x", unchanged},
    {"Z", 253},
    {"Zx", unchanged},
    {"x", unchanged},
    {"Search...", unchanged},
    {"+1", 39},
    {"+", unchanged},
    {"+44", 239},
    {"+672", 14},
    {"+672 Antigua=+1-268*", 8},
    {"+672 antigua=+1-268*", unchanged},
    {"+5399", 58},
    {"+1-869*", 170},
    {"+1-869", unchanged},
    {"+1-787*", unchanged},
    {"+1-787* or=+1-939*", 191},
    {"+8812,=+8813", 72},
    {"+8812", unchanged},
    {"+808", 249},
    {"+808 Iran=+98", 117},
    {"Iran", unchanged},
    {"+98", unchanged},
    {"Antigua", unchanged},
    {"Equatorial Guinea", unchanged},
    {"+1-268*", 21},
    {"+39", 122},
    {"+39, +379", 246},
    {"Wake Island", 249},
    {"Wake Island ", unchanged},
    {"Wake Island\t", 249},
    {"Senegal", 205},
    {"Senegal +221", 205},
    {"Senegal=", unchanged},
    {"enegal +221", unchanged},
    {"Nor", 177},
    {"Norw", 179},
    {"Dominica", 65},
    {"Dominican", 66},
    {"Global Mobile Satellite System (GMSS)=+881\u201D", 91},
    {"+881\u201D,\u201DICO Global=8810,8811\u201D,\u201DEllipso=8812, "
     "8813\u201D,\u201DIridium=8816, "
     "8817\u201D,\u201DGlobalstar=8818, 8819",
     91},
    {entry90(), 91},
    {entry90() + "9", unchanged},
    {std::string(132, 'a'), unchanged},
    {"Canada \u2603", unchanged}, // a character no entry can hold
    {"Cura\xC3", unchanged},      // not valid UTF-8
    {"r\u00C9UNION", 193},
};

INSTANTIATE_TEST_SUITE_P(WholeTable, CodeSearchTest, testing::ValuesIn(searchCases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(CodeSearchRulesTest, WhenBothRulesMatchThePrefixRowIsSelectedFirstThenTheValueRow) {
    RecordingList sameRow(wholeTable(), "Senegal +221");
    phonatlas::codeSearch(sameRow);
    EXPECT_THAT(sameRow.selected, ElementsAre(205, 205));

    // No entry of the real table begins with '+', so only a small list shows two different rows.
    RecordingList twoRows({"Alpha=+2", "+1 service=+9", "Beta=+1"}, "+1");
    phonatlas::codeSearch(twoRows);
    EXPECT_THAT(twoRows.selected, ElementsAre(2, 3));
}

TEST(CodeSearchRulesTest, EachRuleStopsAtItsFirstMatch) {
    RecordingList list({"Ab=+1", "ab=+1", "AB=+2"}, "ab");
    phonatlas::codeSearch(list);
    EXPECT_THAT(list.selected, ElementsAre(1));

    RecordingList values({"X=+7", "Y=+7"}, "+7");
    phonatlas::codeSearch(values);
    EXPECT_THAT(values.selected, ElementsAre(1));
}

TEST(CodeSearchRulesTest, ReadsOnlyTheEntriesTheListHas) {
    RecordingList empty({}, "");
    phonatlas::codeSearch(empty);
    EXPECT_THAT(empty.selected, IsEmpty());

    RecordingList one({"Only=+1"}, "");
    phonatlas::codeSearch(one);
    EXPECT_THAT(one.selected, ElementsAreArray({1}));
}

} // namespace
