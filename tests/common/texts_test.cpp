// SPDX-License-Identifier: MIT
#include "common/texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using phonatlas::texts::contactCaption;
using phonatlas::texts::creditCaption;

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

} // namespace

namespace {

TEST(Placeholder, OnlyTheExactTextIsThePlaceholder) {
    using phonatlas::texts::isPlaceholder;
    EXPECT_TRUE(isPlaceholder("Search..."));
    for (const char *text :
         {"search...", "SEARCH...", "Search... ", " Search...", "Search..", "Search…", ""}) {
        EXPECT_FALSE(isPlaceholder(text)) << text;
    }
}

} // namespace
