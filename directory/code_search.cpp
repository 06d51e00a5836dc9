#include "code_search.h"

#include "windows1252.h"

namespace phonatlas {
namespace {

// The two sides are equal once lowered, over the first `length` characters of each.
bool equalIgnoringCase(const char *a, const char *b, std::size_t length) {
    for (std::size_t k = 0; k < length; ++k) {
        if (toLowerWindows1252(a[k]) != toLowerWindows1252(b[k])) {
            return false;
        }
    }
    return true;
}

} // namespace

void codeSearch(DirectoryList &list) {
    const int entries = list.rowCount() - 1;
    if (entries < 1) {
        return; // no data row to select
    }
    const auto typed = list.searchText();
    if (typed.empty()) {
        list.selectRow(1);
        return;
    }
    // Converted once per search; entries are never converted.
    const auto converted = utf8ToWindows1252(typed);
    if (!converted) {
        return;
    }
    const std::string_view text = *converted;
    const std::size_t length = text.size();

    // Most entries differ from the text in their first character, so that one is looked at
    // before the rest.
    const char firstLowered = toLowerWindows1252(text.front());
    for (int i = 0; i < entries; ++i) {
        const std::string_view entry = list.entry(i);
        if (entry.size() >= length && toLowerWindows1252(entry.front()) == firstLowered &&
            equalIgnoringCase(entry.data() + 1, text.data() + 1, length - 1)) {
            list.selectRow(i + 1);
            break;
        }
    }
    // Most values begin with '+' and many are as long as a typed code, so their last characters
    // are compared before the whole.
    for (int i = 0; i < entries; ++i) {
        const std::string_view value = list.value(i);
        if (value.size() == length && value.back() == text.back() && value == text) {
            list.selectRow(i + 1);
            return;
        }
    }
}

} // namespace phonatlas
