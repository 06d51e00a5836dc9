// SPDX-License-Identifier: MIT
#include "tlabel.h"

#include "application.h"
#include "common/text_contrast.h"
#include "wide_text.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

phonatlas::Rgb fromColorRef(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// The designed colour (navy) where it reads on the colour scheme's button face, else the
// scheme's own link colour, as a high-contrast scheme's yellow, else the designed colour
// lightened until it reads.
COLORREF linkColour(phonatlas::Rgb designed) {
    const phonatlas::Rgb colour =
        phonatlas::linkTextColour(designed, fromColorRef(GetSysColor(COLOR_BTNFACE)),
                                  fromColorRef(GetSysColor(COLOR_HOTLIGHT)));
    return RGB(colour.red, colour.green, colour.blue);
}

// A caption laid out in a device context with its font selected: where the first character
// starts, each character's advance, and the size that the whole caption covers.
//
// The characters are drawn at the advances of the glyphs as the font is rendered at its size, and
// the size comes from the same advances with the overhangs of the first and the last character
// added, so that the caption drawn and the size measured agree whatever the font renderer. Left
// to itself, Wine draws the sizes that a font asks to be drawn unsmoothed with the advances of its
// unsmoothed glyphs, while its metrics give those of the smoothed ones: a caption drawn so came
// out up to a word wider or narrower than measured, cut off or underlined past its end.
struct CaptionLayout {
    int start = 0;
    std::vector<INT> advances;
    SIZE size{};
};

// Whether the font selected in `dc` asks to be drawn unsmoothed at its size: its gasp table's
// range for the size leaves out grey smoothing. Fonts without the table are smoothed.
bool drawnUnsmoothed(HDC dc, const TEXTMETRICW &metrics) {
    constexpr DWORD gaspTag = 'g' | 'a' << 8 | 's' << 16 | 'p' << 24;
    constexpr unsigned greySmoothing = 0x0002; // GASP_DOGRAY
    const DWORD size = GetFontData(dc, gaspTag, 0, nullptr, 0);
    if (size == GDI_ERROR || size < 4) {
        return false;
    }
    std::vector<unsigned char> table(size);
    if (GetFontData(dc, gaspTag, 0, table.data(), size) != size) {
        return false;
    }
    const auto number = [&](std::size_t offset) { // big-endian, 16 bits
        return static_cast<unsigned>(table[offset] << 8 | table[offset + 1]);
    };
    // The ranges, each (largest size in pixels per em, behaviour), ascend by size.
    const int pixelsPerEm = metrics.tmHeight - metrics.tmInternalLeading;
    for (std::size_t range = 4; range + 4 <= size && range < 4 + 4 * number(2); range += 4) {
        if (pixelsPerEm <= static_cast<int>(number(range))) {
            return (number(range + 2) & greySmoothing) == 0;
        }
    }
    return false;
}

// Each character's advance as its unsmoothed glyph has it in `dc`; empty where a glyph cannot be
// read.
std::vector<INT> unsmoothedAdvances(HDC dc, std::wstring_view caption) {
    constexpr MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    std::vector<INT> advances;
    advances.reserve(caption.size());
    for (const wchar_t character : caption) {
        GLYPHMETRICS glyph{};
        if (GetGlyphOutlineW(dc, character, GGO_BITMAP, &glyph, 0, nullptr, &identity) ==
            GDI_ERROR) {
            return {};
        }
        advances.push_back(glyph.gmCellIncX);
    }
    return advances;
}

CaptionLayout layOutCaption(HDC dc, std::wstring_view caption) {
    CaptionLayout layout;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    layout.size.cy = metrics.tmHeight;
    if (caption.empty()) {
        return layout;
    }
    std::vector<INT> ends(caption.size());
    SIZE extent{};
    GetTextExtentExPointW(dc, caption.data(), static_cast<int>(caption.size()), 0, nullptr,
                          ends.data(), &extent);
    layout.advances.resize(caption.size());
    std::adjacent_difference(ends.begin(), ends.end(), layout.advances.begin());
    if (drawnUnsmoothed(dc, metrics)) {
        if (std::vector<INT> unsmoothed = unsmoothedAdvances(dc, caption); !unsmoothed.empty()) {
            layout.advances = std::move(unsmoothed);
            extent.cx = std::accumulate(layout.advances.begin(), layout.advances.end(), 0);
        }
    }

    // A glyph may reach past its advance: before it where its A width is negative, after it
    // where its C width is, or by a synthesised style's overhang; and a smoothed glyph's edge
    // may colour one pixel more than its outline covers.
    constexpr int smoothedEdge = 1;
    int before = 0;
    int after = static_cast<int>(metrics.tmOverhang);
    ABC first{};
    ABC last{};
    if (GetCharABCWidthsW(dc, caption.front(), caption.front(), &first) &&
        GetCharABCWidthsW(dc, caption.back(), caption.back(), &last)) {
        before = std::max(0, -first.abcA);
        after = std::max(after, -last.abcC);
    }
    layout.start = before;
    layout.size.cx = before + static_cast<int>(extent.cx) + after + smoothedEdge;
    return layout;
}

HFONT fontOf(HWND window) {
    return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

} // namespace

TLabel::~TLabel() {
    if (handle_) {
        RemoveWindowSubclass(handle_, labelProc, 0);
    }
}

void TLabel::attach(HWND handle, const phonatlas::form::Control &control) {
    handle_ = handle;
    if (control.font && control.font->colour) {
        designedColour_ = phonatlas::rgb(*control.font->colour);
    }
    colour_ = linkColour(designedColour_);
    SetWindowSubclass(handle_, labelProc, 0, reinterpret_cast<DWORD_PTR>(this));

    AccessibleFacts facts;
    facts.role = ROLE_SYSTEM_LINK;
    facts.addedStates = STATE_SYSTEM_LINKED;
    facts.removedStates = STATE_SYSTEM_FOCUSABLE; // a link takes no focus
    facts.namedByText = true;                     // the caption
    facts.description = widen(control.accessibleDescription);
    facts.clickAction = L"Jump"; // a link's action, in MSAA's words
    accessible_.attach(handle_, std::move(facts));
}

void TLabel::changeColours() {
    colour_ = linkColour(designedColour_);
}

HBRUSH TLabel::useColours(HDC dc) const {
    SetTextColor(dc, colour_);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}

std::optional<LRESULT> TLabel::notified(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == STN_CLICKED) {
            if (OnClick) {
                OnClick();
            }
            return 0;
        }
        break;
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(useColours(reinterpret_cast<HDC>(wParam)));
    case WM_DRAWITEM:
        drawCaption(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam));
        return TRUE;
    default:
        break;
    }
    return std::nullopt;
}

void TLabel::drawCaption(const DRAWITEMSTRUCT &item) const {
    const std::wstring caption = windowText(handle_);
    HDC dc = item.hDC;
    const int saved = SaveDC(dc);
    SelectObject(dc, fontOf(handle_));
    useColours(dc);
    const CaptionLayout layout = layOutCaption(dc, caption);
    ExtTextOutW(dc, layout.start, 0, ETO_OPAQUE | ETO_CLIPPED, &item.rcItem, caption.data(),
                static_cast<UINT>(caption.size()), layout.advances.data());
    RestoreDC(dc, saved);
}

void TLabel::fitCaption() {
    const std::wstring caption = windowText(handle_);
    HDC dc = GetDC(handle_);
    const int saved = SaveDC(dc);
    SelectObject(dc, fontOf(handle_));
    const SIZE size = layOutCaption(dc, caption).size;
    RestoreDC(dc, saved);
    ReleaseDC(handle_, dc);
    SetWindowPos(handle_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

const SUBCLASSPROC TLabel::labelProc = guardedSubclassProc<TLabel, &TLabel::handleMessage>;

LRESULT TLabel::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_SETFONT:
    case WM_SETTEXT: {
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        fitCaption();
        return result;
    }
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
