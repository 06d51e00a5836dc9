// SPDX-License-Identifier: MIT
// Fuzzes the code search with arbitrary search texts, over the whole dialing-code table and over
// small lists of arbitrary entries, and holds every result, and every conversion the text goes
// through on its way from a search box, against plain reference code of the fuzzer's own.
//
// Input layout. The first byte chooses how the rest is used. Bit 3 clear: bit 0 clear, the text
// is taken as Windows-1252 and reaches the search as its UTF-8 form; bit 0 set, the bytes are
// the UTF-8 search text itself, valid or not. Bit 3 set: the text is UTF-16 (pairs of bytes,
// low byte first, lone surrogates and all), as a search box holds it, and reaches the search the
// way a front end converts it: bit 0 clear as the Windows window does (lone surrogates become
// U+FFFD), bit 0 set as Qt's QString::toStdString does (they become '?'). Bit 1 clear searches
// the whole table; bit 1 set builds a small list first (see smallList). Bit 2 set adds one more
// entry, the text with its letters in the other case, so that every character's lower case is
// put to the test, not only those that happen to meet an entry. Bit 6 set repeats the text's
// bytes, before they are read in their encoding, to a length the input chooses (a power of two
// up to 1 MB): long texts are tried from the first seconds on, while libFuzzer's own inputs
// start short and grow. So the seeds start with '0' to '?', or '@' to 'O' for repeated texts.
// The rest is the text.

#include "directory/code_search.h"
#include "directory/dialing_codes.h"
#include "directory/windows1252.h"
#include "reference_search.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "code search fuzzer: %s\n", what);
        std::abort();
    }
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

std::u16string utf16Units(std::string_view bytes) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                       static_cast<unsigned char>(bytes[i + 1]) << 8);
    }
    return units;
}

bool within(const std::optional<int> &index, std::size_t count) {
    return !index || (*index >= 0 && static_cast<std::size_t>(*index) < count);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::uint8_t mode = size > 0 ? data[0] : 0;
    FuzzedDataProvider input(size > 0 ? data + 1 : data, size > 0 ? size - 1 : 0);
    const bool textIsUtf8 = (mode & 1) != 0;
    const bool searchesSmallList = (mode & 2) != 0;
    const bool echoesTheText = (mode & 4) != 0;
    const bool textIsUtf16 = (mode & 8) != 0;
    const bool repeatsTheText = (mode & 0x40) != 0;

    static const std::vector<std::string> table(phonatlas::entryTexts().begin(),
                                                phonatlas::entryTexts().end());
    std::vector<std::string> entries = searchesSmallList ? smallList(input) : table;
    // A length of 1, 2, 4 ... bytes up to 1 MB, each as likely, so that most texts stay short.
    const std::size_t length =
        repeatsTheText ? std::size_t{1} << input.ConsumeIntegralInRange(0, 20) : 0;
    std::string bytes = input.ConsumeRemainingBytesAsString();
    if (!bytes.empty() && bytes.size() < length) {
        while (bytes.size() < length) {
            bytes += bytes;
        }
        bytes.resize(length);
    }

    std::string typed;                   // UTF-8, as the front end hands it to the search
    std::optional<std::string> expected; // Windows-1252, as the search must compare it
    if (textIsUtf16) {
        const std::u16string units = utf16Units(bytes);
        if (textIsUtf8) {
            typed = reference::utf16ToUtf8(units, U'?');
        } else {
            typed = reference::utf16ToUtf8(units, U'\uFFFD');
        }
        expected = reference::utf8ToWindows1252(typed);
        require(phonatlas::utf8ToWindows1252(typed) == expected,
                "UTF-8 from UTF-16 converted unlike the reference");
    } else if (textIsUtf8) {
        typed = bytes;
        expected = reference::utf8ToWindows1252(bytes);
        require(phonatlas::utf8ToWindows1252(bytes) == expected,
                "UTF-8 text converted unlike the reference");
    } else {
        typed = phonatlas::windows1252ToUtf8(bytes);
        require(typed == reference::windows1252ToUtf8(bytes),
                "Windows-1252 text converted to UTF-8 unlike the reference");
        expected = bytes;
        require(phonatlas::utf8ToWindows1252(typed) == expected,
                "Windows-1252 text did not survive the round trip through UTF-8");
    }
    if (echoesTheText && expected) {
        entries.push_back(reference::swapCase(*expected));
    }

    const std::vector<std::string_view> views(entries.begin(), entries.end());
    const phonatlas::SearchMatch match = phonatlas::findEntries(views, typed);

    require(within(match.byName, entries.size()) && within(match.byValue, entries.size()),
            "an index outside the entries was returned");
    if (typed.empty() && !entries.empty()) {
        require(match == phonatlas::SearchMatch{.byName = 0, .byValue = std::nullopt},
                "the empty text did not find the first entry alone");
    }
    require(match == reference::search(entries, expected),
            "the search found other entries than the reference scan");
    return 0;
}
