// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// What the window says, in UTF-8.
namespace phonatlas::texts {

inline constexpr std::string_view caption = "Phonatlas";
inline constexpr std::string_view placeholder = "Search...";
inline constexpr std::string_view nameTitle = "Country Name";
inline constexpr std::string_view valueTitle = "Dialing Code";

// What a screen reader calls the controls that show no name of their own, and what it says each
// link does.
inline constexpr std::string_view searchBoxName = "Search";
inline constexpr std::string_view listName = "Dialing codes";
inline constexpr std::string_view pictureName = "Magnifier";
inline constexpr std::string_view creditLinkDescription =
    "Opens the maker's about page in the web browser";
inline constexpr std::string_view contactLinkDescription =
    "Opens the maker's contact page in the web browser";

// Whether the search box's text (UTF-8) is still the placeholder, which a click clears: equal
// byte for byte, case and blanks included.
bool isPlaceholder(std::string_view boxText);

// "Coded By NAME - HOST" and "E-Mail: EMAIL | EMAIL2", from the maker's settings or the values
// given.
std::string creditCaption();
std::string contactCaption();
std::string creditCaption(std::string_view makerName, std::string_view makerHost);
std::string contactCaption(std::string_view makerEmail, std::string_view makerEmail2);

} // namespace phonatlas::texts
