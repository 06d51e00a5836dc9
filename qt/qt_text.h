// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string_view>

// The shared UTF-8 texts as Qt holds them.
inline QString qtText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
