#include "code_search.h"

#include "windows1252.h"

#include <algorithm>

namespace phonatlas {
namespace {

bool startsWithIgnoringCase(std::string_view entry, std::string_view prefix) {
    return entry.size() >= prefix.size() &&
           std::ranges::equal(entry.substr(0, prefix.size()), prefix, {}, toLowerWindows1252,
                              toLowerWindows1252);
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
    const auto text = utf8ToWindows1252(typed);
    if (!text) {
        return;
    }
    for (int i = 0; i < entries; ++i) {
        if (startsWithIgnoringCase(list.entry(i), *text)) {
            list.selectRow(i + 1);
            break;
        }
    }
    for (int i = 0; i < entries; ++i) {
        if (list.value(i) == *text) {
            list.selectRow(i + 1);
            return;
        }
    }
}

} // namespace phonatlas
