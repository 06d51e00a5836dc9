// Fuzzes the code search with arbitrary search texts, over the whole dialing-code table and over
// small lists of arbitrary entries, and holds every result against a plain reference scan.
//
// Input layout. The first byte chooses how the rest is used: bit 0 clear, the text is taken as
// Windows-1252 and reaches the search as its UTF-8 form; bit 0 set, the bytes are the UTF-8
// search text itself, valid or not. Bit 1 clear searches the whole table; bit 1 set builds a
// small list first (see smallList). Bit 2 set adds one more entry, the text with its letters in
// the other case, so that every character's lower case is put to the test, not only those that
// happen to meet an entry. So the seeds start with the digits '0' to '7'. The rest is the text.

#include "code_search.h"
#include "dialing_codes.h"
#include "reference_search.h"
#include "windows1252.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

void require(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "code search fuzzer: %s\n", what);
        std::abort();
    }
}

// A list that hands the search its entries and text and records every row it selects; the
// values are found the way the real list finds them.
class RecordingList final : public phonatlas::DirectoryList {
public:
    RecordingList(const std::vector<std::string> &entries, std::string text)
        : entries_(entries), text_(std::move(text)) {}

    int rowCount() const override { return static_cast<int>(entries_.size()) + 1; }
    std::string_view entry(int i) const override {
        require(i >= 0 && i <= rowCount() - 2, "an entry was read outside 0 .. rowCount - 2");
        return entries_[static_cast<std::size_t>(i)];
    }
    std::string_view value(int i) const override { return phonatlas::entryValue(entry(i)); }
    void selectRow(int row) override {
        require(row >= 1 && row <= rowCount() - 1, "a row outside 1 .. rowCount - 1 was selected");
        selected.push_back(row);
    }
    std::string searchText() const override { return text_; }

    std::vector<int> selected;

private:
    const std::vector<std::string> &entries_;
    std::string text_;
};

std::vector<std::string> wholeTable() {
    std::vector<std::string> entries;
    for (int i = 0; i < phonatlas::entryCount; ++i) {
        entries.emplace_back(phonatlas::entryText(i));
    }
    return entries;
}

// Up to six entries of arbitrary bytes, each either one string (empty, or without '=', or with
// '=' by chance) or a name, '=' and a value.
std::vector<std::string> smallList(FuzzedDataProvider &input) {
    std::vector<std::string> entries(input.ConsumeIntegralInRange<std::size_t>(0, 6));
    for (auto &entry : entries) {
        entry = input.ConsumeRandomLengthString(24);
        if (input.ConsumeBool()) {
            entry += '=';
            entry += input.ConsumeRandomLengthString(24);
        }
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::uint8_t mode = size > 0 ? data[0] : 0;
    FuzzedDataProvider input(size > 0 ? data + 1 : data, size > 0 ? size - 1 : 0);
    const bool textIsUtf8 = (mode & 1) != 0;
    const bool searchesSmallList = (mode & 2) != 0;
    const bool echoesTheText = (mode & 4) != 0;

    static const std::vector<std::string> table = wholeTable();
    std::vector<std::string> entries = searchesSmallList ? smallList(input) : table;
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    std::string typed;                   // UTF-8, as the search box would hold it
    std::optional<std::string> expected; // Windows-1252, as the search must compare it
    if (textIsUtf8) {
        typed = bytes;
        expected = reference::utf8ToWindows1252(bytes);
        require(phonatlas::utf8ToWindows1252(bytes) == expected,
                "UTF-8 text converted unlike the reference");
    } else {
        typed = phonatlas::windows1252ToUtf8(bytes);
        expected = bytes;
        require(phonatlas::utf8ToWindows1252(typed) == expected,
                "Windows-1252 text did not survive the round trip through UTF-8");
    }
    if (echoesTheText && expected) {
        entries.push_back(reference::swapCase(*expected));
    }

    RecordingList list(entries, typed);
    phonatlas::codeSearch(list);

    require(list.selected.size() <= 2, "more than two rows selected in one search");
    if (typed.empty() && !entries.empty()) {
        require(list.selected == std::vector<int>{1}, "the empty text did not select row 1 alone");
    }
    require(list.selected == reference::searchSelections(entries, expected),
            "the search selected other rows than the reference scan");
    return 0;
}
