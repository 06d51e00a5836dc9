// SPDX-License-Identifier: MIT
#include "common/copied_code.h"

#include "directory/dialing_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the text copied for a row of the directory, using the real table from entryTexts(). The
// expected codes are therefore tied to row numbers: an entry added or removed above a tested row
// shifts it.
struct CopyCase {
    const char *name;
    int row;
    std::string copied;
};

class CodeToCopy : public testing::TestWithParam<CopyCase> {};

TEST_P(CodeToCopy, IsTheValueColumnOfTheRowInUtf8) {
    EXPECT_EQ(phonatlas::codeToCopy(phonatlas::entryTexts(), GetParam().row), GetParam().copied);
}

// Rows count from 1, so 0 and 256 lie just outside the 255 entries and give an empty string. An
// entry without '=' is copied whole, name included, and only the first '=' separates: row 72 keeps
// its second one.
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
