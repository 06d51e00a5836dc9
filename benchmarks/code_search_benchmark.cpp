// SPDX-License-Identifier: MIT
// How long one code search takes over the whole dialing-code table, for the texts that matter:
// the cheap ones, a name, a code, the longest entry typed out in full, and the longest text that
// still gets compared all the way (the longest entry plus one character, which matches nothing).

#include "directory/code_search.h"
#include "directory/dialing_codes.h"
#include "directory/windows1252.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The longest entry in the table (131 characters).
constexpr int longestEntry = 90;

std::string longestEntryText() {
    return phonatlas::windows1252ToUtf8(phonatlas::entryText(longestEntry));
}

std::string describe(const phonatlas::SearchMatch &match) {
    const auto show = [](const std::optional<int> &index) {
        return index ? std::to_string(*index) : std::string("none");
    };
    std::string text = "{";
    text += show(match.byName);
    text += ", ";
    text += show(match.byValue);
    text += "}";
    return text;
}

// `expected` is what the search must find; it is checked once before timing so that a case never
// measures the wrong path.
void searchFor(benchmark::State &state, std::string text, phonatlas::SearchMatch expected) {
    const auto entries = phonatlas::entryTexts();
    const auto found = phonatlas::findEntries(entries, text);
    if (found != expected) {
        state.SkipWithError(
            ("found " + describe(found) + ", expected " + describe(expected)).c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        auto match = phonatlas::findEntries(entries, text);
        benchmark::DoNotOptimize(match);
        benchmark::ClobberMemory();
    }
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

double fastest(const std::vector<double> &times) {
    return *std::min_element(times.begin(), times.end());
}

constexpr phonatlas::SearchMatch byName(int index) {
    return {.byName = index, .byValue = std::nullopt};
}
constexpr phonatlas::SearchMatch byValue(int index) {
    return {.byName = std::nullopt, .byValue = index};
}

// With --benchmark_repetitions, the fastest repetition is reported next to mean and median: on a
// shared machine it is the figure least disturbed by other work. Indices are entries (0-based).
#define SEARCH_CASE(name, text, expected)                                                          \
    BENCHMARK_CAPTURE(searchFor, name, text, expected)->ComputeStatistics("min", fastest)

SEARCH_CASE(empty_text, std::string{}, byName(0));
SEARCH_CASE(one_letter_a, std::string{"a"}, byName(0));           // Afghanistan
SEARCH_CASE(name_Zimbabwe, std::string{"Zimbabwe"}, byName(254)); // the last entry
SEARCH_CASE(code_plus263, std::string{"+263"}, byValue(254));     // Zimbabwe's value
SEARCH_CASE(longest_entry_131_chars, longestEntryText(), byName(longestEntry));
SEARCH_CASE(longest_entry_plus_one_132_chars_miss, longestEntryText() + "x",
            phonatlas::SearchMatch{});

} // namespace
