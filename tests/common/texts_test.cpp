// SPDX-License-Identifier: MIT
#include "common/texts.h"

#include "common/product_settings.h"
#include "directory/dialing_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using phonatlas::texts::contactCaption;
using phonatlas::texts::creditCaption;
using phonatlas::texts::isHostName;
using phonatlas::texts::makerPageAddress;

// The caption text is fixed apart from the two arguments, which must come through byte for byte.
// The second case would catch any escaping of the quotes or re-encoding of the UTF-8 bytes C3 BC.
TEST(Captions, TheCreditLinkNamesTheMakerAndTheHost) {
    EXPECT_EQ(creditCaption("Example Maker", "example.com"),
              "Coded By Example Maker - example.com");
    // The name exactly as given, quotes and letters beyond ASCII included.
    EXPECT_EQ(creditCaption("J\xC3\xBCrgen \"JJ\" M\xC3\xBCller", "jj.example.org"),
              "Coded By J\xC3\xBCrgen \"JJ\" M\xC3\xBCller - jj.example.org");
}

TEST(Captions, TheContactLinkListsBothAddresses) {
    EXPECT_EQ(contactCaption("me@example.com", "us@example.com"),
              "E-Mail: me@example.com | us@example.com");
}

// The match is exact. A change of case, a blank at either end, a missing dot or the single
// ellipsis character in place of three dots makes the text ordinary input, and so does the empty
// string.
TEST(Placeholder, OnlyTheExactTextIsThePlaceholder) {
    using phonatlas::texts::isPlaceholder;
    EXPECT_TRUE(isPlaceholder("Search..."));
    for (const char *text :
         {"search...", "SEARCH...", "Search... ", " Search...", "Search..", "Search…", ""}) {
        EXPECT_FALSE(isPlaceholder(text)) << text;
    }
}

TEST(HostName, TakesLabelsOfLettersDigitsAndHyphensSeparatedByDots) {
    // A single label without a dot is enough, capitals are accepted, and labels may consist of
    // digits alone, so a dotted IPv4 address passes as well.
    for (const char *host : {"example.com", "a", "x-1.example.org", "EXAMPLE.COM", "1.2.3.4"}) {
        EXPECT_TRUE(isHostName(host)) << host;
    }
    // 63 characters is the DNS limit for one label. The next two checks sit on either side of it:
    // 63 letters before ".com" pass, 64 do not.
    const std::string longestLabel(63, 'a');
    EXPECT_TRUE(isHostName(longestLabel + ".com"));
    EXPECT_FALSE(isHostName(longestLabel + "a.com"));
    EXPECT_FALSE(isHostName(std::string(254, 'a')));
}

TEST(HostName, RefusesWhatCouldChangeTheAddress) {
    // In a URL, a slash, a question mark, an at sign or a colon would end the host or give it
    // another meaning. The other cases break the label rules: empty labels from a leading,
    // trailing or doubled dot, a hyphen at the edge of a label, and characters outside ASCII
    // letters, digits and hyphens.
    for (const char *host : {"", "exa mple.com", "example.com/evil", "example.com?q", "me@host",
                             "host:8080", "example..com", ".example.com", "example.com.",
                             "-example.com", "example-.com", "ex\"ample", "h\xC3\xB4st"}) {
        EXPECT_FALSE(isHostName(host)) << host;
    }
}

TEST(MakerPage, IsAnHttpAddressOnTheHostOrNothing) {
    EXPECT_EQ(makerPageAddress("jane.example.org", "/about.html"),
              "http://jane.example.org/about.html");
    // A refused host gives no address at all, rather than an escaped or shortened one, so a caller
    // has to handle the empty optional.
    EXPECT_EQ(makerPageAddress("bad host", "/about.html"), std::nullopt);
}

TEST(MakerPage, TheLinksOpenTheAboutAndContactPagesOnTheConfiguredHost) {
    // The expected addresses are built from the configured host, so changing that setting does not
    // require an edit here.
    const std::string host(phonatlas::product::makerHost);
    EXPECT_EQ(phonatlas::texts::aboutPageAddress(), "http://" + host + "/about.html");
    EXPECT_EQ(phonatlas::texts::contactPageAddress(), "http://" + host + "/contact.html");
}

struct AnnouncementCase {
    const char *name;
    // Zero-based index into the table, unlike the row number in CopyCase: Albania is entry 1 but
    // stands on row 2.
    int entry;
    std::string announced;
};

class RowAnnouncement : public testing::TestWithParam<AnnouncementCase> {};

// The name and value cells are joined by one blank in place of the first '='. Entry 71 keeps its
// second '=' because that belongs to the value, and entry 204 has no '=', so its name cell is
// empty and no blank is put in front.
TEST_P(RowAnnouncement, IsTheRowsCellsAsShown) {
    EXPECT_EQ(phonatlas::texts::rowAnnouncement(phonatlas::entryText(GetParam().entry)),
              GetParam().announced);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RowAnnouncement,
    testing::Values(AnnouncementCase{"plain", 1, "Albania +355"},
                    AnnouncementCase{"noName", 204, "Senegal +221"},
                    // An ampersand stays itself: no mnemonic is made of it.
                    AnnouncementCase{"ampersand", 28, "Bosnia & Herzegovina +387"},
                    AnnouncementCase{"accentedName", 54, "C\u00f4te d'Ivoire (Ivory Coast) +225"},
                    AnnouncementCase{"furtherEquals", 71,
                                     "Ellipso (Mobile Satellite service) +8812,=+8813"},
                    AnnouncementCase{"tabInName", 248, "Wake Island\t +808"}),
    [](const testing::TestParamInfo<AnnouncementCase> &info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique within the suite.
        return std::string(info.param.name);
    });

struct CopyCase {
    const char *name;
    // List row, where 0 is the title row and entry i stands on row i + 1. Row 255 is therefore
    // entry 254, the last one.
    int row;
    std::string copied;
};

class CodeToCopy : public testing::TestWithParam<CopyCase> {};

// Rows without an entry, here 0 and 256, give an empty string instead of an error. An entry
// without '=' is copied whole, since all of its text counts as the value.
TEST_P(CodeToCopy, IsTheValueColumnOfTheRowInUtf8) {
    EXPECT_EQ(phonatlas::texts::codeToCopy(phonatlas::entryTexts(), GetParam().row),
              GetParam().copied);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CodeToCopy,
    testing::Values(CopyCase{"firstRow", 1, "+93"}, CopyCase{"lastRow", 255, "+263"},
                    CopyCase{"entryWithoutEquals", 205, "Senegal +221"},
                    CopyCase{"furtherEqualsKept", 72, "+8812,=+8813"},
                    // The table's typographic quotes, as UTF-8.
                    CopyCase{"nonAsciiValue", 91,
                             "+881\u201d,\u201dICO Global=8810,8811\u201d,\u201dEllipso=8812, "
                             "8813\u201d,\u201dIridium=8816, 8817\u201d,\u201dGlobalstar=8818, "
                             "8819"},
                    CopyCase{"titleRow", 0, ""}, CopyCase{"pastTheEnd", 256, ""}),
    [](const testing::TestParamInfo<CopyCase> &info) { return std::string(info.param.name); });

} // namespace
