/*
 * Checks the link captions and the test for the search box's placeholder text. The expected
 * captions are built from the product settings, so new settings need no change here.
 */
#include "common/texts.h"

#include "common/product_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace phonatlas::product;

TEST(Captions, TheCreditLinkNamesTheMakerAndTheHost) {
    EXPECT_EQ(phonatlas::texts::creditCaption(),
              "Coded By " + std::string(makerName) + " - " + std::string(makerHost));
}

TEST(Captions, TheContactLinkListsBothAddresses) {
    EXPECT_EQ(phonatlas::texts::contactCaption(),
              "E-Mail: " + std::string(makerEmail) + " | " + std::string(makerEmail2));
}

} // namespace

namespace {

TEST(Placeholder, OnlyTheExactTextIsThePlaceholder) {
    using phonatlas::texts::isPlaceholder;
    EXPECT_TRUE(isPlaceholder("Search..."));
    // A different case, an extra blank, a missing dot or the single ellipsis character is enough
    // to make it ordinary text.
    for (const char *text :
         {"search...", "SEARCH...", "Search... ", " Search...", "Search..", "Search…", ""}) {
        EXPECT_FALSE(isPlaceholder(text)) << text;
    }
}

} // namespace
