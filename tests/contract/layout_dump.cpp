// SPDX-License-Identifier: MIT
// Prints the window's design geometry from common/geometry.h as one JSON object, so that the
// end-to-end cases hold both windows to the one layout instead of a copy of it.
#include "common/geometry.h"

#include <cstdio>

namespace {

void printRect(const char *name, const phonatlas::layout::Rect &rect) {
    std::printf("\"%s\":[%d,%d,%d,%d],", name, rect.left, rect.top, rect.width, rect.height);
}

} // namespace

int main() {
    namespace layout = phonatlas::layout;
    std::printf("{\"designPixelsPerInch\":%d,\"designTextHeight\":%d,", layout::designPixelsPerInch,
                layout::designTextHeight);
    std::printf("\"client\":[%d,%d],", layout::clientWidth, layout::clientHeight);
    printRect("image", layout::image1);
    printRect("edit", layout::edit1);
    printRect("list", layout::valueListEditor1);
    printRect("credit", layout::label2);
    printRect("contact", layout::label3);
    std::printf("\"rowHeight\":%d,\"gridLineWidth\":%d,\"nameColumnWidth\":%d,", layout::rowHeight,
                layout::gridLineWidth, layout::nameColumnWidth);
    std::printf("\"fontFace\":\"%.*s\",\"windowFontHeight\":%d,\"searchFontHeight\":%d,"
                "\"linkFontHeight\":%d}\n",
                static_cast<int>(layout::fontFace.size()), layout::fontFace.data(),
                layout::windowFontHeight, layout::searchFontHeight, layout::linkFontHeight);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
