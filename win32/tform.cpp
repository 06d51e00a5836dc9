// SPDX-License-Identifier: MIT
#include "tform.h"

#include "application.h"
#include "common/failures.h"
#include "common/geometry.h"
#include "icon_images.h"
#include "native_controls.h"
#include "system_library.h"
#include "wide_text.h"

#include <commctrl.h>

#include <string_view>
#include <utility>

namespace {

// A captioned window with a thin fixed border, a system menu and a minimise button only.
constexpr DWORD frameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// The controls' ids, in the description's order from this one.
constexpr int firstControlId = 101;

// The program's icon, which the title bar, the system menu and the taskbar show.
constexpr wchar_t programIcon[] = L"MAINICON";

int systemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// Windows 10 knows each monitor's resolution; older systems have the one system resolution.
int windowDpi(HWND window) {
    static const auto getDpiForWindow =
        loadedFunction<UINT WINAPI(HWND)>(L"user32.dll", "GetDpiForWindow");
    return getDpiForWindow ? static_cast<int>(getDpiForWindow(window)) : systemDpi();
}

RECT frameFor(int clientWidth, int clientHeight, int dpi) {
    RECT frame{0, 0, clientWidth, clientHeight};
    static const auto adjustForDpi = loadedFunction<BOOL WINAPI(LPRECT, DWORD, BOOL, DWORD, UINT)>(
        L"user32.dll", "AdjustWindowRectExForDpi");
    if (adjustForDpi) {
        adjustForDpi(&frame, frameStyle, FALSE, 0, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&frame, frameStyle, FALSE, 0);
    }
    return frame;
}

HFONT createFont(std::string_view face, int height, bool bold, bool underline) {
    const std::wstring faceName = widen(face);
    HFONT font = CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, underline, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, faceName.c_str());
    if (!font) {
        throw Exception("The window's font cannot be created");
    }
    return font;
}

SIZE textSize(HFONT font, std::wstring_view text) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    SIZE size{};
    GetTextExtentPoint32W(screen, text.data(), static_cast<int>(text.size()), &size);
    // The font must leave the device context before the caller may delete it.
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return size;
}

// The system's standard accessible objects name an edit by the static text before it in creation
// order, and a list view by its own window text, which the list does not show. A control named
// that way keeps the system's own object for it, rows and all, and on Windows UI Automation's own
// support for the control, on which Narrator relies.
bool takesNameFromLabel(const phonatlas::form::Control &control, ControlKind kind) {
    return !control.accessibleName.empty() && kind == ControlKind::edit;
}

std::wstring windowTextFor(const phonatlas::form::Control &control, ControlKind kind) {
    if (!control.accessibleName.empty() && kind == ControlKind::valueList) {
        return widen(control.accessibleName);
    }
    return widen(control.text);
}

void registerWindowClass(HINSTANCE instance, const wchar_t *className, WNDPROC procedure) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, className, &existing)) {
        return;
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    if (!RegisterClassExW(&windowClass)) {
        throw Exception("The main window's class cannot be registered");
    }
}

} // namespace

TForm::TForm(HINSTANCE instance) : instance_(instance) {}

TForm::~TForm() {
    destroy();
}

void TForm::destroy() {
    if (handle_) {
        DestroyWindow(handle_);
    }
    deleteFonts(takeFonts());
    for (HICON &icon : icons_) {
        if (icon) {
            DestroyIcon(std::exchange(icon, nullptr));
        }
    }
}

void TForm::create(const phonatlas::form::Window &window) {
    try {
        window_ = window;
        const std::wstring className = widen(window_.className);
        registerWindowClass(instance_, className.c_str(), windowProc);
        const std::wstring title = widen(window_.caption);
        CreateWindowExW(0, className.c_str(), title.c_str(), frameStyle, CW_USEDEFAULT,
                        CW_USEDEFAULT, window_.clientWidth, window_.clientHeight, nullptr, nullptr,
                        instance_, this);
        if (!handle_) {
            throw Exception("The main window cannot be created");
        }
        int id = firstControlId;
        for (const auto &[control, kind, member] : controls_) {
            // A label that is never shown: only screen readers read it.
            if (takesNameFromLabel(control, kind) &&
                !CreateWindowExW(0, WC_STATICW, widen(control.accessibleName).c_str(),
                                 WS_CHILD | SS_NOPREFIX, 0, 0, 0, 0, handle_, nullptr, instance_,
                                 nullptr)) {
                throw Exception("A control of the main window cannot be created");
            }
            const NativeControl native = nativeControlFor(kind, control.tabStop);
            const std::wstring text = windowTextFor(control, kind);
            HWND created = CreateWindowExW(
                native.exStyle, native.className, text.c_str(), native.style, 0, 0, 0, 0, handle_,
                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), instance_, nullptr);
            if (!created) {
                throw Exception("A control of the main window cannot be created");
            }
            member->attach(created, control);
        }
        applyScalingRule(windowDpi(handle_));
    } catch (...) {
        destroy();
        throw;
    }
}

std::vector<HFONT> TForm::takeFonts() {
    std::vector<HFONT> fonts = std::exchange(controlFonts_, {});
    fonts.push_back(std::exchange(windowFont_, nullptr));
    return fonts;
}

void TForm::deleteFonts(const std::vector<HFONT> &fonts) {
    for (HFONT font : fonts) {
        if (font) {
            DeleteObject(font);
        }
    }
}

TControl *TForm::controlWithId(int id) const {
    const auto index = static_cast<std::size_t>(id - firstControlId);
    return id >= firstControlId && index < controls_.size() ? controls_[index].member : nullptr;
}

// The scaling rule (common/geometry.h), at the window's resolution.
void TForm::applyScalingRule(int dpi) {
    const std::vector<HFONT> oldFonts = takeFonts();

    const std::string_view face = window_.fontFace;
    const phonatlas::form::Font &designed = window_.font;
    windowFont_ = createFont(face, phonatlas::layout::fontHeightAt(dpi, designed.height),
                             designed.bold, designed.underline);
    const phonatlas::layout::Scale scale =
        phonatlas::layout::layoutScale(static_cast<int>(textSize(windowFont_, L"0").cy));
    for (const auto &[control, kind, member] : controls_) {
        controlFonts_.push_back(control.font
                                    ? createFont(face, scale(control.font->height),
                                                 control.font->bold, control.font->underline)
                                    : nullptr);
    }

    for (std::size_t index = 0; index < controls_.size(); ++index) {
        const auto &[control, kind, member] = controls_[index];
        const int id = firstControlId + static_cast<int>(index);
        // First, so that a list measures its rows at their new height when its font is set.
        member->changeScale(scale, dpi);
        HWND window = GetDlgItem(handle_, id);
        HFONT font = controlFonts_[index] ? controlFonts_[index] : windowFont_;
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        // A control sized to its text has sized itself to it in its new font.
        const UINT keepSize = control.bounds.width == 0 ? SWP_NOSIZE : 0;
        SetWindowPos(window, nullptr, scale(control.bounds.left), scale(control.bounds.top),
                     scale(control.bounds.width), scale(control.bounds.height),
                     SWP_NOZORDER | SWP_NOACTIVATE | keepSize);
    }

    setIcons(dpi);
    const RECT frame = frameFor(scale(window_.clientWidth), scale(window_.clientHeight), dpi);
    SetWindowPos(handle_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle_, nullptr, TRUE);
    deleteFonts(oldFonts);
}

// The window's own icons, each at the size of the system's icons of its kind at the resolution.
void TForm::setIcons(int dpi) {
    constexpr struct {
        WPARAM kind;
        int metric;
    } kinds[] = {{ICON_SMALL, SM_CXSMICON}, {ICON_BIG, SM_CXICON}};
    for (std::size_t index = 0; index < std::size(kinds); ++index) {
        HICON icon = iconOfSize(instance_, programIcon, systemIconSize(kinds[index].metric, dpi));
        SendMessageW(handle_, WM_SETICON, kinds[index].kind, reinterpret_cast<LPARAM>(icon));
        if (icons_[index]) {
            DestroyIcon(icons_[index]);
        }
        icons_[index] = icon;
    }
}

void TForm::followColourScheme() {
    for (const Child &child : controls_) {
        child.member->changeColours();
    }
    RedrawWindow(handle_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void TForm::rememberFocus() {
    // Focus outside the form's children leaves focused_ as it was. When minimising, the
    // WM_SYSCOMMAND step stores the control, and a later deactivation that finds no focus here
    // does not overwrite it.
    if (HWND focus = GetFocus(); focus && IsChild(handle_, focus)) {
        focused_ = focus;
    }
}

// Back to the control the user left; at first, the first control in keyboard order.
void TForm::restoreFocus() {
    SetFocus(focused_ && IsWindow(focused_) ? focused_
                                            : GetNextDlgTabItem(handle_, nullptr, FALSE));
}

// The control that a message to the form is about, by its id.
TControl *TForm::controlFor(UINT message, WPARAM wParam, LPARAM lParam) const {
    switch (message) {
    case WM_COMMAND:
        return lParam ? controlWithId(LOWORD(wParam)) : nullptr; // not a menu or accelerator
    case WM_CTLCOLORSTATIC:
        return controlWithId(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
    case WM_NOTIFY:
        return controlWithId(static_cast<int>(reinterpret_cast<const NMHDR *>(lParam)->idFrom));
    case WM_MEASUREITEM:
        return controlWithId(
            static_cast<int>(reinterpret_cast<const MEASUREITEMSTRUCT *>(lParam)->CtlID));
    case WM_DRAWITEM:
        return controlWithId(
            static_cast<int>(reinterpret_cast<const DRAWITEMSTRUCT *>(lParam)->CtlID));
    default:
        return nullptr;
    }
}

LRESULT CALLBACK TForm::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The first message to carry the object: CreateWindowExW's last argument arrives here.
    // Messages before it find no object and take the default path. handle_ must be set now, since
    // creation sends further messages before CreateWindowExW returns.
    if (message == WM_NCCREATE) {
        auto *form =
            static_cast<TForm *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        form->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto *form = reinterpret_cast<TForm *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    guarded([&] { result = form->handleMessage(message, wParam, lParam); });
    return result;
}

LRESULT TForm::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = handle_;
    if (TControl *control = controlFor(message, wParam, lParam)) {
        if (const auto result = control->notified(message, wParam, lParam)) {
            return *result;
        }
    }
    switch (message) {
    case WM_ACTIVATE:
        // The focus goes back where the user left it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            rememberFocus();
        } else if (!HIWORD(wParam)) {
            restoreFocus();
        }
        return 0;
    case WM_SYSCOMMAND:
        // Minimising takes the focus away before the window hears that it is inactive.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            rememberFocus();
        }
        break;
    case WM_SIZE:
        // Restored from the taskbar or the frame, the window may have been activated while it
        // was still minimised, when there was nothing to give the focus to.
        if (wParam == SIZE_MINIMIZED) {
            minimised_ = true;
        } else if (minimised_) {
            minimised_ = false;
            if (GetActiveWindow() == handle_) {
                restoreFocus();
            }
        }
        break;
    case WM_DPICHANGED: {
        const auto &suggested = *reinterpret_cast<const RECT *>(lParam);
        SetWindowPos(handle_, nullptr, suggested.left, suggested.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        applyScalingRule(HIWORD(wParam));
        return 0;
    }
    // A switch of colour scheme, of high contrast or of visual style comes as any of these; a
    // common control hears of a change of the system's colours only from its parent window.
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
        followColourScheme();
        return 0;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETHIGHCONTRAST) {
            followColourScheme();
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        handle_ = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
