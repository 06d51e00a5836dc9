// SPDX-License-Identifier: MIT
#include "common/form_description.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

namespace {

// A window whose member for each control holds the name that member has in the windows.
struct NamedMembers {
    std::string_view ValueListEditor1 = "ValueListEditor1";
    std::string_view Edit1 = "Edit1";
    std::string_view Image1 = "Image1";
    std::string_view Label2 = "Label2";
    std::string_view Label3 = "Label3";
};

TEST(Form1Description, GivesEachControlWithItsMemberInKeyboardOrder) {
    const phonatlas::Form1Description form = phonatlas::form1Description();
    NamedMembers members;
    std::vector<std::pair<std::string_view, std::string_view>> visited;
    std::vector<std::string_view> tabStops;
    form.forEachControl(members,
                        [&](const phonatlas::form::Control &control, std::string_view member) {
                            visited.emplace_back(control.name, member);
                            if (control.tabStop) {
                                tabStops.push_back(control.name);
                            }
                        });
    const std::vector<std::pair<std::string_view, std::string_view>> expected = {
        {"ValueListEditor1", "ValueListEditor1"},
        {"Edit1", "Edit1"},
        {"Image1", "Image1"},
        {"Label2", "Label2"},
        {"Label3", "Label3"},
    };
    EXPECT_EQ(visited, expected);
    // The list takes the keyboard first, then the box; the picture and the links never do.
    EXPECT_EQ(tabStops, (std::vector<std::string_view>{"ValueListEditor1", "Edit1"}));
}

} // namespace
