// SPDX-License-Identifier: MIT
#include "common/failure_text.h"

#include "common/exceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Checks the text an error box shows for a failure, in two groups. The first tests the rule that
// ends a message with a full stop; the second tests the step from a caught exception to its
// message, with that rule applied.
struct FullStopCase {
    // Becomes part of the test's name, so it must be unique in its group and hold only letters and
    // digits or underscores.
    const char *name;
    std::string message;
    std::string shown;
};

class FullStopRule : public testing::TestWithParam<FullStopCase> {};

TEST_P(FullStopRule, AddsAFullStopOnlyAfterCharactersThatComeAfterTheFullStop) {
    EXPECT_EQ(phonatlas::withFullStop(GetParam().message), GetParam().shown);
}

// The last byte decides, by its place relative to '.' (0x2E): '/' (0x2F) gets a full stop, '-'
// (0x2D) does not. The byte A9 must count as 169; as a negative char it would fall below '.' and
// get none. An empty message stays empty.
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

} // namespace

namespace {

struct ThrownCase {
    const char *name;
    // An exception_ptr can carry any thrown type, even an int, and can also be null.
    std::exception_ptr failure;
    std::string shown;
};

class ErrorBoxText : public testing::TestWithParam<ThrownCase> {};

TEST_P(ErrorBoxText, ShowsTheMessageWithTheFullStopRuleAndNothingForOtherThrows) {
    EXPECT_EQ(phonatlas::errorBoxText(GetParam().failure), GetParam().shown);
}

// EAbort brings its own message, which already ends in a full stop and gets no second one. The
// thrown 42 has no message to show, and a null pointer stands for no failure at all; both give an
// empty text.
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

} // namespace
