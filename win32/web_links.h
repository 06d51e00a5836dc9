// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// Asks the shell to open `address` in the default web browser, and returns at once; whether the
// shell manages is not the program's business. No address (an invalid host) opens nothing.
void openWebPage(const std::optional<std::string> &address);
