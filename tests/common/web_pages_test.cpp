// SPDX-License-Identifier: MIT
#include "common/web_pages.h"

#include "common/product_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using phonatlas::isHostName;
using phonatlas::makerPageAddress;

TEST(HostName, TakesLabelsOfLettersDigitsAndHyphensSeparatedByDots) {
    for (const char *host : {"example.com", "a", "x-1.example.org", "EXAMPLE.COM", "1.2.3.4"}) {
        EXPECT_TRUE(isHostName(host)) << host;
    }
    // The label is built at the limit so that one more letter tips it over: 63 characters are
    // accepted, 64 refused.
    const std::string longestLabel(63, 'a');
    EXPECT_TRUE(isHostName(longestLabel + ".com"));
    EXPECT_FALSE(isHostName(longestLabel + "a.com"));
    EXPECT_FALSE(isHostName(std::string(254, 'a')));
}

TEST(HostName, RefusesWhatCouldChangeTheAddress) {
    // Besides the URL delimiters, the list holds an empty host, empty labels, hyphens at a label's
    // edge and a UTF-8 encoded letter. None of them may be repaired or trimmed into a usable name;
    // the answer is a plain refusal.
    for (const char *host : {"", "exa mple.com", "example.com/evil", "example.com?q", "me@host",
                             "host:8080", "example..com", ".example.com", "example.com.",
                             "-example.com", "example-.com", "ex\"ample", "h\xC3\xB4st"}) {
        EXPECT_FALSE(isHostName(host)) << host;
    }
}

TEST(MakerPage, IsAnHttpAddressOnTheHostOrNothing) {
    // The path brings its own leading slash; the host and path are joined without a separator
    // being added.
    EXPECT_EQ(makerPageAddress("jane.example.org", "/about.html"),
              "http://jane.example.org/about.html");
    // The host is checked before an address is formed, so a blank in it yields nullopt.
    EXPECT_EQ(makerPageAddress("bad host", "/about.html"), std::nullopt);
}

TEST(MakerPage, TheLinksOpenTheAboutAndContactPagesOnTheConfiguredHost) {
    const std::string host(phonatlas::product::makerHost);
    EXPECT_EQ(phonatlas::aboutPageAddress(), "http://" + host + "/about.html");
    EXPECT_EQ(phonatlas::contactPageAddress(), "http://" + host + "/contact.html");
}

} // namespace
