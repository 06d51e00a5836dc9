// SPDX-License-Identifier: MIT
#include "directory/dialing_codes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>

namespace {

using phonatlas::entry;
using phonatlas::entryCount;
using phonatlas::entryName;
using phonatlas::entryText;
using phonatlas::entryValue;

// FNV-1a over every byte of every entry, each followed by its NUL: any changed, missing, added
// or reordered byte changes it.
std::uint64_t tableChecksum() {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (int i = 0; i < entryCount; ++i) {
        const char *text = entry(i);
        // The bound includes the terminating NUL, which marks where an entry ends. Without it,
        // "ab" followed by "c" would hash the same as "a" followed by "bc".
        for (std::size_t k = 0; k <= std::strlen(text); ++k) {
            // The cast keeps bytes from 0x80 up from being sign-extended where char is signed,
            // which would flip the upper bits of the hash. The unsigned multiplication wraps
            // modulo 2^64, as FNV-1a expects.
            hash = (hash ^ static_cast<unsigned char>(text[k])) * 0x100000001b3u;
        }
    }
    return hash;
}

TEST(DialingCodesTest, WholeTableMatchesItsChecksum) {
    EXPECT_EQ(entryCount, 255);
    // An intended edit to any entry needs a new value here, and one that alters the length also
    // changes the byte total checked below.
    EXPECT_EQ(tableChecksum(), 0xbd478357e894b38eu);
}

TEST(DialingCodesTest, EntriesAreNulTerminatedAndAgreeWithTheirViews) {
    std::size_t totalBytes = 0;
    std::set<std::string_view> names;
    for (int i = 0; i < entryCount; ++i) {
        const std::string_view text = entryText(i);
        // The view's length must agree with the position of the NUL, so a view that is cut short
        // or takes in the terminator fails.
        EXPECT_EQ(text, std::string_view(entry(i))) << "entry " << i;
        EXPECT_GE(text.size(), 8u) << "entry " << i;
        EXPECT_LE(text.size(), 131u) << "entry " << i;
        totalBytes += text.size();
        names.insert(entryName(text));
    }
    EXPECT_EQ(totalBytes, 4512u);
    // The entry without '=' contributes an empty name. That counts as distinct only once, so a
    // second such entry would fail here.
    EXPECT_EQ(names.size(), 255u) << "entry names are all distinct";
}

struct SpotCheck {
    int index;
    std::string_view text;
};

TEST(DialingCodesTest, IrregularAndNonAsciiEntriesAreStoredByteForByte) {
    // The expected texts are Windows-1252 bytes, not UTF-8. Some literals are split, as in
    // "Cura\xE7" "ao", because a hex escape swallows all hex digits that follow and would take the
    // 'a' as part of the number.
    const SpotCheck checks[] = {
        {0, "Afghanistan=+93"},
        {7, "Antarctica=+672 Antigua=+1-268*"},
        {51, "Congo, Dem. Rep. of  (former Zaire)=+243"},
        {54, "C\xF4te d'Ivoire (Ivory Coast)=+225"},
        {58, "Cura\xE7"
             "ao=+599"},
        {90, "Global Mobile Satellite System (GMSS)=+881\x94,\x94ICO Global=8810,8811\x94,\x94"
             "Ellipso=8812, 8813\x94,\x94Iridium=8816, 8817\x94,\x94Globalstar=8818, 8819"},
        {177, "thern Marianas Islands(Saipan, Rota, & Tinian)=+1-670*"},
        {192, "R\xE9union Island=+262"},
        {202, "S\xE3o Tom\xE9 and Principe=+239"},
        {204, "Senegal +221"},
        {240, "US Virgin Islands=+1-340"},
        {248, "Wake Island\t=+808"},
        {254, "Zimbabwe=+263"},
    };
    for (const auto &check : checks) {
        EXPECT_EQ(entryText(check.index), check.text) << "entry " << check.index;
    }
}

struct SplitCase {
    std::string_view entry;
    std::string_view name;
    std::string_view value;
};

// Later equals signs stay in the value. Without any '=', the name is empty and the whole text is
// the value; "=" and the empty text give two empty parts.
TEST(DialingCodesTest, SplitsAtTheFirstEqualsSign) {
    const SplitCase cases[] = {
        {"Afghanistan=+93", "Afghanistan", "+93"},
        {"Antarctica=+672 Antigua=+1-268*", "Antarctica", "+672 Antigua=+1-268*"},
        {"Ellipso (Mobile Satellite service)=+8812,=+8813", "Ellipso (Mobile Satellite service)",
         "+8812,=+8813"},
        {"Wake Island\t=+808", "Wake Island\t", "+808"},
        {"Senegal +221", "", "Senegal +221"},
        {"=", "", ""},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(entryName(c.entry), c.name) << c.entry;
        EXPECT_EQ(entryValue(c.entry), c.value) << c.entry;
    }
    // Entry 90 holds several equals signs, so its value is checked at both ends: it starts right
    // after the first sign and runs on past the last.
    EXPECT_EQ(entryName(entryText(90)), "Global Mobile Satellite System (GMSS)");
    EXPECT_TRUE(entryValue(entryText(90)).starts_with("+881\x94,\x94ICO Global=8810,8811"));
    EXPECT_TRUE(entryValue(entryText(90)).ends_with("Globalstar=8818, 8819"));
}

} // namespace
