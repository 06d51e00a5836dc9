// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the window says, shows, copies and opens, in UTF-8: its fixed texts, the links'
// captions and pages, what a screen reader hears of a selected row, and the code Ctrl+C copies.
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

// A host name as the pages' addresses need it: labels of ASCII letters, digits and hyphens,
// separated by single dots, none starting or ending with a hyphen, at most 63 characters each
// and 253 in all.
bool isHostName(std::string_view host);

// "http://HOST/PATH" on the maker's host, or nothing when the configured host is not a host
// name, so that no odd setting can turn into another address. The credit link opens the about
// page, the contact link the contact page.
std::optional<std::string> makerPageAddress(std::string_view host, std::string_view path);
std::optional<std::string> aboutPageAddress();
std::optional<std::string> contactPageAddress();

// What a screen reader is told when a search in the box selects another row, while the keyboard
// stays in the box: the row's two cells as the list shows them, in UTF-8, "Albania +355"; only the
// value where the name is empty, as for "Senegal +221".
std::string rowAnnouncement(std::string_view entry);

// What Ctrl+C (and Ctrl+Insert) in the directory list puts on the clipboard: the dialing code of
// `row`, as its value column shows it, in UTF-8; nothing while no data row is current.
std::string codeToCopy(std::span<const std::string_view> strings, int row);

} // namespace phonatlas::texts
