// SPDX-License-Identifier: MIT
#include "common/application_title.h"

#include <gtest/gtest.h>

namespace {

// Checks how a program's file name becomes its title: the first character is kept, the rest is
// lowered, and the first dot ends it. Each case pairs a file name with the title expected, and one
// parameterized test compares them.
struct TitleCase {
    const char *fileName;
    const char *title;
};

class ApplicationTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitle, KeepsTheFirstCharacterAndLowersTheRestUpToTheFirstDot) {
    EXPECT_EQ(phonatlas::applicationTitle(GetParam().fileName), GetParam().title);
}

// "PHONATLAS.v2.EXE" loses all from its first dot, not its last. An accented capital stays when it
// comes first, though it takes two bytes, and is lowered later on (C3 89 to C3 A9). Literals are
// split after an escape because a following C or B would be read as one more hex digit.
INSTANTIATE_TEST_SUITE_P(
    FileNames, ApplicationTitle,
    testing::Values(TitleCase{"phonatlas", "phonatlas"}, TitleCase{"PhonAtlas", "Phonatlas"},
                    TitleCase{"PHONATLAS.v2.EXE", "Phonatlas"}, TitleCase{".hidden", ""},
                    TitleCase{"", ""},
                    TitleCase{"\xC3\x89"
                              "CRAN.exe",
                              "\xC3\x89"
                              "cran"},
                    TitleCase{"\xC3\xA9"
                              "T\xC3\x89"
                              ".exe",
                              "\xC3\xA9"
                              "t\xC3\xA9"},
                    // Letters Windows-1252 cannot hold, and stray bytes, pass through unchanged.
                    TitleCase{"x\xD0\x96", "x\xD0\x96"},
                    TitleCase{"A\xFF"
                              "B",
                              "A\xFF"
                              "b"},
                    // Ill-formed sequences (overlong 'A', a surrogate) are bytes, not letters.
                    TitleCase{"x\xC1\x81\xED\xA0\x80Y", "x\xC1\x81\xED\xA0\x80y"}),
    [](const testing::TestParamInfo<TitleCase> &info) {
        // Test names may hold only letters, digits and underscores, which file names do not keep
        // to, so the index names the case.
        return "case" + std::to_string(info.index);
    });

} // namespace
