// How long one code search takes over the whole dialing-code table, for the texts that matter:
// the cheap ones, a name, a code, the longest entry typed out in full, and the longest text that
// still gets compared all the way (the longest entry plus one character, which matches nothing).

#include "code_search.h"
#include "dialing_codes.h"
#include "windows1252.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The longest entry in the table (131 characters).
constexpr int longestEntry = 90;

// Holds the entries as the directory list does (one std::string per entry, Windows-1252), with
// each entry's value located once up front so that value() costs nothing but the call. Selecting
// a row only stores it.
class TableList final : public phonatlas::DirectoryList {
public:
    TableList() {
        entries_.reserve(phonatlas::entryCount);
        for (int i = 0; i < phonatlas::entryCount; ++i) {
            entries_.emplace_back(phonatlas::entryText(i));
        }
        values_.reserve(entries_.size());
        for (const std::string &entry : entries_) {
            values_.push_back(phonatlas::entryValue(entry));
        }
    }

    int rowCount() const override { return static_cast<int>(entries_.size()) + 1; }
    std::string_view entry(int i) const override { return entries_[static_cast<size_t>(i)]; }
    std::string_view value(int i) const override { return values_[static_cast<size_t>(i)]; }
    void selectRow(int row) override { selected = row; }
    std::string searchText() const override { return text; }

    std::string text;  // UTF-8
    int selected = -1; // -1 until a search selects something

private:
    std::vector<std::string> entries_;
    std::vector<std::string_view> values_;
};

std::string longestEntryText() {
    return phonatlas::windows1252ToUtf8(phonatlas::entryText(longestEntry));
}

// `expectedRow` is the row the search must select, or -1 when it must leave the row alone; it is
// checked once before timing so that a case never measures the wrong path.
void searchFor(benchmark::State &state, std::string text, int expectedRow) {
    TableList list;
    list.text = std::move(text);
    phonatlas::codeSearch(list);
    if (list.selected != expectedRow) {
        state.SkipWithError(("selected row " + std::to_string(list.selected) + ", expected " +
                             std::to_string(expectedRow))
                                .c_str());
        return;
    }
    for (auto _ : state) {
        phonatlas::codeSearch(list);
        benchmark::DoNotOptimize(list.selected);
        benchmark::ClobberMemory();
    }
    state.counters["text_bytes"] = static_cast<double>(list.text.size());
}

double fastest(const std::vector<double> &times) {
    return *std::min_element(times.begin(), times.end());
}

// With --benchmark_repetitions, the fastest repetition is reported next to mean and median: on a
// shared machine it is the figure least disturbed by other work. Row numbers are 1-based (row 1
// is entry 0).
#define SEARCH_CASE(name, text, expectedRow)                                                       \
    BENCHMARK_CAPTURE(searchFor, name, text, expectedRow)->ComputeStatistics("min", fastest)

SEARCH_CASE(empty_text, std::string{}, 1);
SEARCH_CASE(one_letter_a, std::string{"a"}, 1);           // Afghanistan
SEARCH_CASE(name_Zimbabwe, std::string{"Zimbabwe"}, 255); // the last entry
SEARCH_CASE(code_plus263, std::string{"+263"}, 255);      // Zimbabwe's value
SEARCH_CASE(longest_entry_131_chars, longestEntryText(), 91);
SEARCH_CASE(longest_entry_plus_one_132_chars_miss, longestEntryText() + "x", -1);

} // namespace
