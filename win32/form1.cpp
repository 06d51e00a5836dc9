#include "form1.h"

#include "application.h"
#include "common/exceptions.h"
#include "common/layout.h"
#include "common/scaling_rule.h"
#include "common/search_rows.h"
#include "common/text_contrast.h"
#include "common/texts.h"
#include "common/web_pages.h"
#include "directory/code_search.h"
#include "directory/dialing_codes.h"
#include "form1_description.h"
#include "resource_ids.h"
#include "wide_text.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string_view>

namespace phonatlas::win32 {

TForm1 *Form1 = nullptr;

namespace {

constexpr wchar_t windowClassName[] = L"TForm1";
// A captioned window with a thin fixed border, a system menu and a minimise button only.
constexpr DWORD frameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
Rgb fromColorRef(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// Navy where it reads on the colour scheme's button face, else the scheme's own link colour, as
// a high-contrast scheme's yellow, else navy lightened until it reads.
COLORREF linkColour() {
    const Rgb colour =
        linkTextColour(rgb(layout::linkColour), fromColorRef(GetSysColor(COLOR_BTNFACE)),
                       fromColorRef(GetSysColor(COLOR_HOTLIGHT)));
    return RGB(colour.red, colour.green, colour.blue);
}

int systemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// Windows 10 knows each monitor's resolution; older systems have the one system resolution.
int windowDpi(HWND window) {
    using GetDpiForWindow = UINT(WINAPI *)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindow>(reinterpret_cast<void *>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return getDpiForWindow ? static_cast<int>(getDpiForWindow(window)) : systemDpi();
}

RECT frameFor(int clientWidth, int clientHeight, int dpi) {
    RECT frame{0, 0, clientWidth, clientHeight};
    using AdjustForDpi = BOOL(WINAPI *)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<AdjustForDpi>(reinterpret_cast<void *>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    if (adjustForDpi) {
        adjustForDpi(&frame, frameStyle, FALSE, 0, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&frame, frameStyle, FALSE, 0);
    }
    return frame;
}

HFONT createFont(int height, bool bold, bool underline) {
    const std::wstring face = widen(layout::fontFace);
    HFONT font = CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, underline, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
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
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return size;
}

void registerWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, windowClassName, &existing)) {
        return;
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = static_cast<HICON>(
        LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                   GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                   GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = windowClassName;
    if (!RegisterClassExW(&windowClass)) {
        throw Exception("The main window's class cannot be registered");
    }
}

void openPage(const std::optional<std::string> &address) {
    if (address) {
        ShellExecuteW(nullptr, L"open", widen(*address).c_str(), nullptr, nullptr,
                      SW_SHOWMAXIMIZED);
    }
}

} // namespace

TForm1::TForm1(HINSTANCE instance) : instance_(instance) {
    Form1 = this;
    try {
        registerWindowClass(instance_, windowProc);
        const std::wstring caption = widen(texts::caption);
        CreateWindowExW(0, windowClassName, caption.c_str(), frameStyle, CW_USEDEFAULT,
                        CW_USEDEFAULT, layout::clientWidth, layout::clientHeight, nullptr, nullptr,
                        instance_, this);
        if (!handle_) {
            throw Exception("The main window cannot be created");
        }
        createControls();
        applyLayout(windowDpi(handle_));
    } catch (...) {
        if (handle_) {
            DestroyWindow(handle_);
        }
        deleteFonts();
        Form1 = nullptr;
        throw;
    }
    guarded([this] { FormCreate(); });
}

TForm1::~TForm1() {
    if (handle_) {
        DestroyWindow(handle_);
    }
    deleteFonts();
    if (Image1.Picture) {
        DestroyIcon(Image1.Picture);
    }
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::createControls() {
    for (const ControlDescription &control : form1Description()) {
        const std::wstring text = widen(control.text);
        HWND created = CreateWindowExW(
            control.exStyle, control.className, text.c_str(), control.style, 0, 0, 0, 0, handle_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance_, nullptr);
        if (!created) {
            throw Exception("A control of the main window cannot be created");
        }
        switch (control.id) {
        case valueListEditor1Id:
            ValueListEditor1.attach(created, layout::rowHeight, layout::nameColumnWidth);
            break;
        case edit1Id:
            Edit1.attach(created);
            Edit1.OnClick = [this] {
                Edit1Click();
            };
            Edit1.OnKeyUp = [this] {
                Edit1KeyUp();
            };
            break;
        case image1Id:
            Image1.Handle = created;
            break;
        case label2Id:
            Label2.attach(created);
            Label2.OnClick = [this] {
                Label2Click();
            };
            break;
        case label3Id:
            Label3.attach(created);
            Label3.OnClick = [this] {
                Label3Click();
            };
            break;
        default:
            break;
        }
    }
}

void TForm1::deleteFonts() {
    for (HFONT *font : {&windowFont_, &searchFont_, &linkFont_}) {
        if (*font) {
            DeleteObject(*font);
            *font = nullptr;
        }
    }
}

// The window's font is scaled with the resolution; then, unless the text "0" is as high in it as
// at design time, every position, size and own font is scaled by the ratio of the two heights.
void TForm1::applyLayout(int dpi) {
    const HFONT oldFonts[] = {windowFont_, searchFont_, linkFont_};
    windowFont_ = searchFont_ = linkFont_ = nullptr;

    windowFont_ = createFont(layout::fontHeightAt(dpi), false, false);
    const layout::Scale scale =
        layout::layoutScale(static_cast<int>(textSize(windowFont_, L"0").cy));
    searchFont_ = createFont(scale(layout::searchFontHeight), true, false);
    linkFont_ = createFont(scale(layout::linkFontHeight), false, true);

    ValueListEditor1.setRowHeight(scale(layout::rowHeight));
    const int iconSize = layout::scaled(32, dpi, layout::designPixelsPerInch);
    HICON picture =
        static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(PHONATLAS_MAGNIFIER_ICON),
                                      IMAGE_ICON, iconSize, iconSize, LR_DEFAULTCOLOR));
    if (Image1.Picture) {
        DestroyIcon(Image1.Picture);
    }
    Image1.Picture = picture;

    for (const ControlDescription &control : form1Description()) {
        HWND window = GetDlgItem(handle_, control.id);
        HFONT font = control.font == FontRole::search ? searchFont_
                     : control.font == FontRole::link ? linkFont_
                                                      : windowFont_;
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        int width = scale(control.bounds.width);
        int height = scale(control.bounds.height);
        if (control.bounds.width == 0) {
            const SIZE caption = textSize(font, widen(control.text));
            width = static_cast<int>(caption.cx);
            height = static_cast<int>(caption.cy);
        }
        SetWindowPos(window, nullptr, scale(control.bounds.left), scale(control.bounds.top), width,
                     height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (ValueListEditor1.Handle()) {
        SendMessageW(ValueListEditor1.Handle(), LVM_SETCOLUMNWIDTH, 0,
                     scale(layout::nameColumnWidth));
        ValueListEditor1.applyColumnWidthRule();
    }

    const RECT frame = frameFor(scale(layout::clientWidth), scale(layout::clientHeight), dpi);
    SetWindowPos(handle_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle_, nullptr, TRUE);
    for (HFONT font : oldFonts) {
        if (font) {
            DeleteObject(font);
        }
    }
}

void TForm1::FormCreate() {
    ValueListEditor1.AddStrings(entryTexts());
}

void TForm1::Edit1Click() {
    if (Edit1.Text() == widen(texts::placeholder)) {
        Edit1.SetText(L"");
    }
}

void TForm1::Edit1KeyUp() {
    const SearchMatch match = findEntries(ValueListEditor1.Strings(), narrow(Edit1.Text()));
    for (const int row : rowsToSelect(match)) {
        ValueListEditor1.SelectRow(row);
    }
}

void TForm1::Label2Click() {
    openPage(aboutPageAddress());
}

void TForm1::Label3Click() {
    openPage(contactPageAddress());
}

void TForm1::rememberFocus() {
    if (HWND focus = GetFocus(); focus && IsChild(handle_, focus)) {
        focused_ = focus;
    }
}

void TForm1::restoreFocus() {
    SetFocus(focused_ && IsWindow(focused_) ? focused_ : ValueListEditor1.Handle());
}

LRESULT CALLBACK TForm1::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto *form =
            static_cast<TForm1 *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        form->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto *form = reinterpret_cast<TForm1 *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    guarded([&] { result = form->handleMessage(message, wParam, lParam); });
    return result;
}

LRESULT TForm1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = handle_;
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == STN_CLICKED) {
            TLabel *label = LOWORD(wParam) == label2Id   ? &Label2
                            : LOWORD(wParam) == label3Id ? &Label3
                                                         : nullptr;
            if (label && label->OnClick) {
                label->OnClick();
            }
            return 0;
        }
        break;
    case WM_NOTIFY: {
        auto &notice = *reinterpret_cast<NMHDR *>(lParam);
        if (notice.hwndFrom == ValueListEditor1.Handle() && notice.code == LVN_GETDISPINFOW) {
            ValueListEditor1.giveDisplayInfo(*reinterpret_cast<NMLVDISPINFOW *>(lParam));
            return 0;
        }
        break;
    }
    case WM_MEASUREITEM: {
        auto &item = *reinterpret_cast<MEASUREITEMSTRUCT *>(lParam);
        if (item.CtlType == ODT_LISTVIEW) {
            item.itemHeight = static_cast<UINT>(ValueListEditor1.itemHeight());
            return TRUE;
        }
        break;
    }
    case WM_DRAWITEM: {
        const auto &item = *reinterpret_cast<const DRAWITEMSTRUCT *>(lParam);
        if (item.CtlType == ODT_LISTVIEW) {
            ValueListEditor1.drawItem(item);
            return TRUE;
        }
        if (item.CtlID == image1Id) {
            FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
            if (Image1.Picture) {
                DrawIconEx(item.hDC, 0, 0, Image1.Picture, 0, 0, 0, nullptr, DI_NORMAL);
            }
            return TRUE;
        }
        break;
    }
    case WM_CTLCOLORSTATIC: {
        const auto control = reinterpret_cast<HWND>(lParam);
        if (control == Label2.Handle() || control == Label3.Handle()) {
            auto dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, linkColour());
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        break;
    }
    case WM_ACTIVATE:
        // The focus goes back where the user left it; at first the list, the first control in
        // keyboard order, has it.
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
        applyLayout(HIWORD(wParam));
        return 0;
    }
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

} // namespace phonatlas::win32
