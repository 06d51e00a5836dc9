// SPDX-License-Identifier: MIT
#include "common/failures.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace {

// Checks four functions in turn, each with its own case type and parameterized test: which
// failures are dropped without a message, how a message gets its full stop, what an error box
// shows for a failure, and how a file name becomes a title. The groups share no state, so a case
// can be added to one without touching the others.
struct DropCase {
    const char *name;
    std::exception_ptr failure;
    bool dropped;
};

class DroppedSilently : public testing::TestWithParam<DropCase> {};

TEST_P(DroppedSilently, OnlyAnAbortEscapesAHandlerWithoutAWord) {
    EXPECT_EQ(phonatlas::isDroppedSilently(GetParam().failure), GetParam().dropped);
}

// Shows that the check goes by inheritance, not by the exact type: whatever derives from EAbort is
// dropped as well.
class QuietFailure : public EAbort {};

// A null pointer counts as dropped, since there is nothing to report. The thrown 42 does not,
// although it has no message: being dropped and having an empty text are separate questions.
INSTANTIATE_TEST_SUITE_P(
    Failures, DroppedSilently,
    testing::Values(DropCase{"abort", std::make_exception_ptr(EAbort()), true},
                    DropCase{"derivedFromAbort", std::make_exception_ptr(QuietFailure()), true},
                    DropCase{"exception", std::make_exception_ptr(Exception("Disk full")), false},
                    DropCase{"standardFailure", std::make_exception_ptr(std::runtime_error("bad")),
                             false},
                    DropCase{"notAnException", std::make_exception_ptr(42), false},
                    DropCase{"noFailure", nullptr, true}),
    [](const testing::TestParamInfo<DropCase> &info) { return std::string(info.param.name); });

struct FullStopCase {
    const char *name;
    // Taken as bytes, not letters: the rule looks at the last one.
    std::string message;
    std::string shown;
};

class FullStopRule : public testing::TestWithParam<FullStopCase> {};

TEST_P(FullStopRule, AddsAFullStopOnlyAfterCharactersThatComeAfterTheFullStop) {
    EXPECT_EQ(phonatlas::withFullStop(GetParam().message), GetParam().shown);
}

// Characters on both sides of '.' in ASCII order are covered. Space, '!', ')', ',' and '-' come
// before it and leave the message alone; '/', digits, ':', '?' and letters come after it and get a
// full stop, even where that reads oddly, as in "Why?.".
INSTANTIATE_TEST_SUITE_P(
    Messages, FullStopRule,
    testing::Values(
        FullStopCase{"letter", "Disk full", "Disk full."},
        FullStopCase{"digit", "Error 5", "Error 5."}, FullStopCase{"colon", "Reason:", "Reason:."},
        FullStopCase{"question", "Why?", "Why?."}, FullStopCase{"slash", "a/", "a/."},
        FullStopCase{"fullStop", "Done.", "Done."}, FullStopCase{"blank", "Done ", "Done "},
        FullStopCase{"exclamation", "Stop!", "Stop!"}, FullStopCase{"parenthesis", "(x)", "(x)"},
        FullStopCase{"comma", "a,", "a,"}, FullStopCase{"hyphen", "a-", "a-"},
        FullStopCase{"nonAsciiByte", "Caf\xC3\xA9", "Caf\xC3\xA9."}, FullStopCase{"empty", "", ""}),
    [](const testing::TestParamInfo<FullStopCase> &info) { return std::string(info.param.name); });

struct ThrownCase {
    const char *name;
    // Made with make_exception_ptr, so that the cases need no throw and catch of their own.
    std::exception_ptr failure;
    std::string shown;
};

class ErrorBoxText : public testing::TestWithParam<ThrownCase> {};

TEST_P(ErrorBoxText, ShowsTheMessageWithTheFullStopRuleAndNothingForOtherThrows) {
    EXPECT_EQ(phonatlas::errorBoxText(GetParam().failure), GetParam().shown);
}

// The abort has a text here although isDroppedSilently reports it as dropped, so a caller that
// wants aborts kept quiet has to ask that first. "bad" shows that standard exceptions follow the
// full stop rule too.
INSTANTIATE_TEST_SUITE_P(
    Failures, ErrorBoxText,
    testing::Values(
        ThrownCase{"exception", std::make_exception_ptr(Exception("Disk full")), "Disk full."},
        ThrownCase{"abort", std::make_exception_ptr(EAbort()), "Operation aborted."},
        ThrownCase{"standardFailure", std::make_exception_ptr(std::runtime_error("bad")), "bad."},
        ThrownCase{"emptyMessage", std::make_exception_ptr(Exception("")), ""},
        ThrownCase{"notAnException", std::make_exception_ptr(42), ""},
        ThrownCase{"noFailure", nullptr, ""}),
    [](const testing::TestParamInfo<ThrownCase> &info) { return std::string(info.param.name); });

// Both strings are UTF-8, written as byte escapes outside ASCII.
struct TitleCase {
    const char *fileName;
    const char *title;
};

class ApplicationTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitle, KeepsTheFirstCharacterAndLowersTheRestUpToTheFirstDot) {
    EXPECT_EQ(phonatlas::applicationTitle(GetParam().fileName), GetParam().title);
}

// ".hidden" and the empty name both give an empty title. Lowering works on whole characters: C3 89
// becomes C3 A9, while the stray FF stays and the B after it is still lowered. In the last case
// only the Y changes, because the overlong form of 'A' is not decoded.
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
        // Gives case0, case1 and so on, in the order of the list above, so a case inserted midway
        // renames those after it.
        return "case" + std::to_string(info.index);
    });

} // namespace
