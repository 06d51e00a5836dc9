// SPDX-License-Identifier: MIT
#include "common/row_announcement.h"

#include "directory/dialing_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the text announced for a row, which joins the name and value cells with a space. Each
// case picks an entry of the table by its index, counted from 0, and compares the whole string, so
// stray or lost characters show up.
struct AnnouncementCase {
    const char *name;
    int entry;
    std::string announced;
};

class RowAnnouncement : public testing::TestWithParam<AnnouncementCase> {};

TEST_P(RowAnnouncement, IsTheRowsCellsAsShown) {
    EXPECT_EQ(phonatlas::rowAnnouncement(phonatlas::entryText(GetParam().entry)),
              GetParam().announced);
}

// The = after the comma in entry 71 stays in the value, and the tab in entry 248 stays before the
// joining space.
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
        return std::string(info.param.name);
    });

} // namespace
