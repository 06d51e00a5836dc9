// SPDX-License-Identifier: MIT
// Reads the running Phonatlas window from outside, as Windows automation does: it finds the
// window and asks its controls through their window messages. Commands come one per line on
// standard input; each answer is one line of JSON on standard output.
//
//   wait      waits (up to 30 s) until the main window is shown
//   state     the window, the search box, the list, the picture, the links and the focus
//   rows      the title row and every row's two cells, as the list holds them
//   row N     the two cells of row N (1 for the first entry)
//   zero H    the height of the text "0" in Tahoma at H pixels, as this system draws it
//   acp       the ANSI code page this system runs with
//   close     asks the main window to close (WM_CLOSE), as its close button does
//   syscommand minimise|restore
//             sends the main window that system command, as its frame's minimise button and
//             the taskbar do
//   iconic    whether the main window is minimised
//   menus     how many popup menus (class "#32768") are shown, as the system menu is
//   clipboard the clipboard's text, or null when it holds none
//   accessible edit|list|image|credit|contact
//             what a screen reader reads of the control through its accessible object (MSAA),
//             from this other process: its name, role, state, value, description and default
//             action
//   act credit|contact|...
//             runs the control's default action through its accessible object, as a screen
//             reader does for its user
//   listen    starts hearing what the window's process tells screen readers (an out-of-context
//             WinEvent hook, as a screen reader sets), forgetting what was heard before
//   heard     what was heard since: each focus change (with the control that took the focus)
//             and each live region's change (with its name, read when the event came)
//   dialogs   the dialogs shown (an installer's wizard, message boxes): each one's caption, its
//             texts, its buttons, and whether it holds a page of its own, as a wizard does
//   press T   presses the shown, enabled button with the text T (without its & marks) in a
//             dialog, as a click does: its dialog gets the button's command. #N instead of T
//             names the button by its control id (IDRETRY is 4), whatever language it is in
//   move X Y  moves the main window's top-left corner to that place on the screen
//   errorbox  the main window's frame and whether it takes input, and the message box shown, or
//             null: its frame, whether the main window owns it, whether it stands above the main
//             window and whether it is the active window
//   quit      ends the inspector
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

HWND mainWindow = nullptr;

std::wstring fromUtf8(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                            static_cast<int>(wide.size()))));
    return wide;
}

std::string json(std::wstring_view text) {
    std::string out = "\"";
    for (const wchar_t c : text) {
        if (c == L'"' || c == L'\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        }
    }
    return out + "\"";
}

std::string json(const RECT &rect) {
    std::ostringstream out;
    out << '[' << rect.left << ',' << rect.top << ',' << rect.right - rect.left << ','
        << rect.bottom - rect.top << ']';
    return out.str();
}

// The control's rectangle in the main window's client coordinates.
RECT placement(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, mainWindow, reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

std::wstring className(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::wstring windowText(HWND window) {
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied =
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

BOOL CALLBACK collectChild(HWND child, LPARAM list) {
    if (GetParent(child) == mainWindow) {
        reinterpret_cast<std::vector<HWND> *>(list)->push_back(child);
    }
    return TRUE;
}

std::vector<HWND> children() {
    std::vector<HWND> found;
    EnumChildWindows(mainWindow, collectChild, reinterpret_cast<LPARAM>(&found));
    return found;
}

// The index-th child of the class that the user can see: shown and with an area. Labels kept
// for screen readers alone are neither.
HWND childOfClass(const wchar_t *name, int index = 0) {
    for (HWND child : children()) {
        RECT area{};
        GetWindowRect(child, &area);
        if (className(child) == name && IsWindowVisible(child) && !IsRectEmpty(&area) &&
            index-- == 0) {
            return child;
        }
    }
    return nullptr;
}

// The item structures as a list view and its header read them in the window's process: laid out
// for that process's bitness, which need not be the inspector's. Pointer fields are plain integers
// of the window's pointer width, aligned to it as its compiler aligns them.
template <typename Pointer> struct ListItem {
    std::uint32_t mask;
    std::int32_t iItem;
    std::int32_t iSubItem;
    std::uint32_t state;
    std::uint32_t stateMask;
    alignas(sizeof(Pointer)) Pointer pszText;
    std::int32_t cchTextMax;
    std::int32_t iImage;
    alignas(sizeof(Pointer)) Pointer lParam;
    std::int32_t iIndent;
    std::int32_t iGroupId;
    std::uint32_t cColumns;
    alignas(sizeof(Pointer)) Pointer puColumns;
    alignas(sizeof(Pointer)) Pointer piColFmt;
    std::int32_t iGroup;
};

template <typename Pointer> struct HeaderItem {
    std::uint32_t mask;
    std::int32_t cxy;
    alignas(sizeof(Pointer)) Pointer pszText;
    alignas(sizeof(Pointer)) Pointer hbm;
    std::int32_t cchTextMax;
    std::int32_t fmt;
    alignas(sizeof(Pointer)) Pointer lParam;
    std::int32_t iImage;
    std::int32_t iOrder;
    std::uint32_t type;
    alignas(sizeof(Pointer)) Pointer pvFilter;
    std::uint32_t state;
};

using OwnPointer = std::conditional_t<sizeof(void *) == 8, std::uint64_t, std::uint32_t>;

// The build's own bitness has the system's structures to compare with, field by field.
#define PHONATLAS_SAME_FIELD(Ours, Theirs, field)                                                  \
    static_assert(offsetof(Ours, field) == offsetof(Theirs, field) &&                              \
                  sizeof(Ours::field) == sizeof(Theirs::field))
static_assert(sizeof(ListItem<OwnPointer>) == sizeof(LVITEMW));
PHONATLAS_SAME_FIELD(ListItem<OwnPointer>, LVITEMW, mask);
PHONATLAS_SAME_FIELD(ListItem<OwnPointer>, LVITEMW, iItem);
PHONATLAS_SAME_FIELD(ListItem<OwnPointer>, LVITEMW, iSubItem);
PHONATLAS_SAME_FIELD(ListItem<OwnPointer>, LVITEMW, state);
PHONATLAS_SAME_FIELD(ListItem<OwnPointer>, LVITEMW, stateMask);
PHONATLAS_SAME_FIELD(ListItem<OwnPointer>, LVITEMW, pszText);
PHONATLAS_SAME_FIELD(ListItem<OwnPointer>, LVITEMW, cchTextMax);
PHONATLAS_SAME_FIELD(ListItem<OwnPointer>, LVITEMW, iImage);
PHONATLAS_SAME_FIELD(ListItem<OwnPointer>, LVITEMW, lParam);
PHONATLAS_SAME_FIELD(ListItem<OwnPointer>, LVITEMW, iIndent);
PHONATLAS_SAME_FIELD(ListItem<OwnPointer>, LVITEMW, iGroupId);
PHONATLAS_SAME_FIELD(ListItem<OwnPointer>, LVITEMW, cColumns);
PHONATLAS_SAME_FIELD(ListItem<OwnPointer>, LVITEMW, puColumns);
PHONATLAS_SAME_FIELD(ListItem<OwnPointer>, LVITEMW, piColFmt);
PHONATLAS_SAME_FIELD(ListItem<OwnPointer>, LVITEMW, iGroup);
static_assert(sizeof(HeaderItem<OwnPointer>) == sizeof(HDITEMW));
PHONATLAS_SAME_FIELD(HeaderItem<OwnPointer>, HDITEMW, mask);
PHONATLAS_SAME_FIELD(HeaderItem<OwnPointer>, HDITEMW, cxy);
PHONATLAS_SAME_FIELD(HeaderItem<OwnPointer>, HDITEMW, pszText);
PHONATLAS_SAME_FIELD(HeaderItem<OwnPointer>, HDITEMW, hbm);
PHONATLAS_SAME_FIELD(HeaderItem<OwnPointer>, HDITEMW, cchTextMax);
PHONATLAS_SAME_FIELD(HeaderItem<OwnPointer>, HDITEMW, fmt);
PHONATLAS_SAME_FIELD(HeaderItem<OwnPointer>, HDITEMW, lParam);
PHONATLAS_SAME_FIELD(HeaderItem<OwnPointer>, HDITEMW, iImage);
PHONATLAS_SAME_FIELD(HeaderItem<OwnPointer>, HDITEMW, iOrder);
PHONATLAS_SAME_FIELD(HeaderItem<OwnPointer>, HDITEMW, type);
PHONATLAS_SAME_FIELD(HeaderItem<OwnPointer>, HDITEMW, pvFilter);
PHONATLAS_SAME_FIELD(HeaderItem<OwnPointer>, HDITEMW, state);
#undef PHONATLAS_SAME_FIELD

// Each build can hold only its own layout against the system's; these figures, the same in both
// builds, pin the other layout down as well.
static_assert(sizeof(ListItem<std::uint32_t>) == 60 &&
              offsetof(ListItem<std::uint32_t>, pszText) == 20 &&
              offsetof(ListItem<std::uint32_t>, cchTextMax) == 24);
static_assert(sizeof(ListItem<std::uint64_t>) == 88 &&
              offsetof(ListItem<std::uint64_t>, pszText) == 24 &&
              offsetof(ListItem<std::uint64_t>, cchTextMax) == 32);
static_assert(sizeof(HeaderItem<std::uint32_t>) == 48 &&
              offsetof(HeaderItem<std::uint32_t>, pszText) == 8 &&
              offsetof(HeaderItem<std::uint32_t>, cchTextMax) == 16);
static_assert(sizeof(HeaderItem<std::uint64_t>) == 72 &&
              offsetof(HeaderItem<std::uint64_t>, pszText) == 8 &&
              offsetof(HeaderItem<std::uint64_t>, cchTextMax) == 24);

// Whether a process runs 64-bit code. Under WOW64 it is 32-bit on a 64-bit system; otherwise it
// has the system's own bitness, which is 64-bit when this inspector is, or is under WOW64 itself.
bool runs64Bit(HANDLE process) {
    BOOL processUnderWow64 = FALSE;
    BOOL selfUnderWow64 = FALSE;
    if (!IsWow64Process(process, &processUnderWow64) ||
        !IsWow64Process(GetCurrentProcess(), &selfUnderWow64)) {
        throw std::runtime_error("cannot tell whether the window's process is 32-bit or 64-bit");
    }
    return !processUnderWow64 && (sizeof(void *) == 8 || selfUnderWow64);
}

// Memory in the window's own process: a list view reads and writes its item structures there.
class RemoteBuffer {
public:
    RemoteBuffer(HWND window, std::size_t size) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        // Querying it tells its bitness and where an allocation in it really landed.
        process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE |
                                   PROCESS_QUERY_INFORMATION,
                               FALSE, process);
        if (!process_) {
            throw std::runtime_error("cannot open the window's process");
        }
        try {
            windowIs64Bit_ = runs64Bit(process_);
        } catch (...) {
            CloseHandle(process_);
            throw;
        }
        address_ =
            VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        if (!address_) {
            CloseHandle(process_);
            throw std::runtime_error("cannot allocate memory in the window's process");
        }
        if (sizeof(void *) < 8 && windowIs64Bit_ && !isOwnAllocation(size)) {
            // The allocation is above 4 GB and its address came back cut to 32 bits: freeing or
            // writing at that address would hit something else of the window's, so the
            // allocation is left to the window's process.
            CloseHandle(process_);
            throw std::runtime_error(
                "the window's process is 64-bit and gave memory above 4 GB, which this 32-bit "
                "inspector cannot address: use the 64-bit inspector");
        }
    }
    RemoteBuffer(const RemoteBuffer &) = delete;
    RemoteBuffer &operator=(const RemoteBuffer &) = delete;
    ~RemoteBuffer() {
        VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        CloseHandle(process_);
    }
    // Whether the window's process is 64-bit, and so reads the structures' 64-bit layout.
    bool windowIs64Bit() const { return windowIs64Bit_; }
    char *address() const { return static_cast<char *>(address_); }
    // An address in the buffer as a pointer field of the window's process holds it.
    template <typename Pointer> Pointer pointer(std::size_t offset) const {
        return static_cast<Pointer>(reinterpret_cast<std::uintptr_t>(address() + offset));
    }
    void write(std::size_t offset, const void *data, std::size_t size) const {
        WriteProcessMemory(process_, address() + offset, data, size, nullptr);
    }
    void read(std::size_t offset, void *data, std::size_t size) const {
        ReadProcessMemory(process_, address() + offset, data, size, nullptr);
    }

private:
    // Whether the address is where the allocation just made begins: the whole of a committed,
    // private, read-write region. Anything else means the address is not the one allocated.
    bool isOwnAllocation(std::size_t size) const {
        MEMORY_BASIC_INFORMATION region{};
        return VirtualQueryEx(process_, address_, &region, sizeof region) == sizeof region &&
               region.BaseAddress == address_ && region.AllocationBase == address_ &&
               region.State == MEM_COMMIT && region.Type == MEM_PRIVATE &&
               region.Protect == PAGE_READWRITE && region.RegionSize >= size;
    }

    HANDLE process_ = nullptr;
    void *address_ = nullptr;
    bool windowIs64Bit_ = false;
};

constexpr std::size_t textCapacity = 512; // characters; the longest entry has 131

// Either structure of either layout fits before the text.
constexpr std::size_t textOffset =
    std::max(sizeof(ListItem<std::uint64_t>), sizeof(HeaderItem<std::uint64_t>));
constexpr std::size_t textBufferSize = textOffset + (textCapacity + 1) * sizeof(wchar_t);

template <typename Pointer>
std::wstring cellTextAs(HWND list, const RemoteBuffer &buffer, int item, int column) {
    ListItem<Pointer> request{};
    request.iSubItem = column;
    request.pszText = buffer.pointer<Pointer>(textOffset);
    request.cchTextMax = textCapacity;
    buffer.write(0, &request, sizeof request);
    const auto length = SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(item),
                                     reinterpret_cast<LPARAM>(buffer.address()));
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    buffer.read(textOffset, text.data(), text.size() * sizeof(wchar_t));
    return text;
}

std::wstring cellText(HWND list, const RemoteBuffer &buffer, int item, int column) {
    return buffer.windowIs64Bit() ? cellTextAs<std::uint64_t>(list, buffer, item, column)
                                  : cellTextAs<std::uint32_t>(list, buffer, item, column);
}

template <typename Pointer>
std::wstring titleTextAs(HWND header, const RemoteBuffer &buffer, int column) {
    HeaderItem<Pointer> request{};
    request.mask = HDI_TEXT;
    request.pszText = buffer.pointer<Pointer>(textOffset);
    request.cchTextMax = textCapacity;
    buffer.write(0, &request, sizeof request);
    std::vector<wchar_t> text(textCapacity + 1, L'\0');
    if (SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(column),
                     reinterpret_cast<LPARAM>(buffer.address()))) {
        buffer.read(textOffset, text.data(), textCapacity * sizeof(wchar_t));
    }
    return text.data();
}

std::wstring titleText(HWND header, const RemoteBuffer &buffer, int column) {
    return buffer.windowIs64Bit() ? titleTextAs<std::uint64_t>(header, buffer, column)
                                  : titleTextAs<std::uint32_t>(header, buffer, column);
}

RECT itemRect(HWND list, int item) {
    RemoteBuffer buffer(list, sizeof(RECT));
    RECT rect{};
    rect.left = LVIR_BOUNDS;
    buffer.write(0, &rect, sizeof rect);
    SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(item),
                 reinterpret_cast<LPARAM>(buffer.address()));
    buffer.read(0, &rect, sizeof rect);
    return rect;
}

void requireWindow() {
    if (!mainWindow || !IsWindow(mainWindow)) {
        mainWindow = FindWindowW(L"TForm1", nullptr);
    }
    if (!mainWindow) {
        throw std::runtime_error("the window is not there");
    }
}

std::string focusName(HWND list, HWND edit) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(mainWindow, nullptr), &info) ||
        !info.hwndFocus) {
        return "\"none\"";
    }
    if (info.hwndFocus == list) {
        return "\"list\"";
    }
    if (info.hwndFocus == edit) {
        return "\"edit\"";
    }
    return json(className(info.hwndFocus));
}

std::string state() {
    requireWindow();
    HWND list = childOfClass(WC_LISTVIEWW);
    HWND edit = childOfClass(L"Edit");
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    std::ostringstream out;

    RECT client{};
    GetClientRect(mainWindow, &client);
    POINT origin{0, 0};
    ClientToScreen(mainWindow, &origin);
    out << "{\"window\":{\"caption\":" << json(windowText(mainWindow))
        << ",\"style\":" << GetWindowLongW(mainWindow, GWL_STYLE)
        << ",\"exStyle\":" << GetWindowLongW(mainWindow, GWL_EXSTYLE) << ",\"client\":["
        << client.right << ',' << client.bottom << "],\"origin\":[" << origin.x << ',' << origin.y
        << "],\"visible\":" << (IsWindowVisible(mainWindow) ? "true" : "false")
        << ",\"foreground\":" << (GetForegroundWindow() == mainWindow ? "true" : "false") << '}';

    // A long text is only counted: copying megabytes out of the window at every look would keep
    // the window busy and the look slow.
    const auto length = SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0);
    const std::string text = length <= 4096 ? json(windowText(edit)) : "null";
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    out << ",\"edit\":{\"length\":" << length << ",\"text\":" << text << ",\"selection\":[" << start
        << ',' << end << "],\"rect\":" << json(placement(edit))
        << ",\"style\":" << GetWindowLongW(edit, GWL_STYLE)
        << ",\"exStyle\":" << GetWindowLongW(edit, GWL_EXSTYLE) << '}';

    RECT listClient{};
    GetClientRect(list, &listClient);
    const auto selected =
        SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    const auto focused = SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED);
    const auto top = SendMessageW(list, LVM_GETTOPINDEX, 0, 0);
    const RECT firstItem = itemRect(list, static_cast<int>(top));
    out << ",\"list\":{\"selected\":" << selected + 1
        << ",\"selectedCount\":" << SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0)
        << ",\"focused\":" << focused + 1 << ",\"top\":" << top + 1
        << ",\"perPage\":" << SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0)
        << ",\"count\":" << SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) << ",\"widths\":["
        << SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0) << ','
        << SendMessageW(list, LVM_GETCOLUMNWIDTH, 1, 0) << "],\"client\":[" << listClient.right
        << ',' << listClient.bottom << "],\"rect\":" << json(placement(list))
        << ",\"headerRect\":" << json(placement(header)) << ",\"topItem\":" << json(firstItem)
        << ",\"style\":" << GetWindowLongW(list, GWL_STYLE)
        << ",\"exStyle\":" << GetWindowLongW(list, GWL_EXSTYLE)
        << ",\"listExStyle\":" << SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) << '}';

    out << ",\"statics\":[";
    for (int index = 0;; ++index) {
        HWND label = childOfClass(L"Static", index);
        if (!label) {
            break;
        }
        out << (index ? "," : "") << "{\"text\":" << json(windowText(label))
            << ",\"rect\":" << json(placement(label))
            << ",\"style\":" << GetWindowLongW(label, GWL_STYLE) << '}';
    }
    out << "],\"focus\":" << focusName(list, edit) << '}';
    return out.str();
}

std::string rows() {
    requireWindow();
    HWND list = childOfClass(WC_LISTVIEWW);
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    RemoteBuffer buffer(list, textBufferSize);
    std::ostringstream out;
    out << "{\"titles\":[" << json(titleText(header, buffer, 0)) << ','
        << json(titleText(header, buffer, 1)) << "],\"rows\":[";
    const auto count = SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    for (int item = 0; item < count; ++item) {
        out << (item ? "," : "") << '[' << json(cellText(list, buffer, item, 0)) << ','
            << json(cellText(list, buffer, item, 1)) << ']';
    }
    out << "]}";
    return out.str();
}

std::string row(int number) {
    requireWindow();
    HWND list = childOfClass(WC_LISTVIEWW);
    RemoteBuffer buffer(list, textBufferSize);
    return "{\"cells\":[" + json(cellText(list, buffer, number - 1, 0)) + ',' +
           json(cellText(list, buffer, number - 1, 1)) + "]}";
}

std::string zeroHeight(int pixels) {
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    HGDIOBJ previous = SelectObject(screen, font);
    SIZE size{};
    GetTextExtentPoint32W(screen, L"0", 1, &size);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(screen, LF_FACESIZE, face);
    SelectObject(screen, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return "{\"height\":" + std::to_string(size.cy) + ",\"face\":" + json(face) + "}";
}

std::string waitForWindow() {
    for (int attempt = 0; attempt < 600; ++attempt) {
        mainWindow = FindWindowW(L"TForm1", nullptr);
        if (mainWindow && IsWindowVisible(mainWindow)) {
            return "{\"ok\":true}";
        }
        Sleep(50);
    }
    throw std::runtime_error("the window did not appear");
}

BOOL CALLBACK countMenu(HWND window, LPARAM count) {
    if (IsWindowVisible(window) && className(window) == L"#32768") {
        ++*reinterpret_cast<int *>(count);
    }
    return TRUE;
}

std::string menus() {
    int count = 0;
    EnumWindows(countMenu, reinterpret_cast<LPARAM>(&count));
    return "{\"menus\":" + std::to_string(count) + "}";
}

std::string sysCommand(const std::string &command) {
    requireWindow();
    const WPARAM which = command == "minimise"  ? SC_MINIMIZE
                         : command == "restore" ? SC_RESTORE
                                                : throw std::runtime_error("no such command");
    PostMessageW(mainWindow, WM_SYSCOMMAND, which, 0);
    return "{\"ok\":true}";
}

std::string clipboardText() {
    std::string answer = "null";
    for (int attempt = 0; attempt < 20 && !OpenClipboard(nullptr); ++attempt) {
        Sleep(50); // another program has it open for a moment
    }
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *text = static_cast<const wchar_t *>(GlobalLock(data))) {
            answer = json(text);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return "{\"clipboard\":" + answer + "}";
}

// IAccessible's interface identifier, defined here: linked against MinGW-w64's liboleacc.a,
// IID_IAccessible is the bytes of an import thunk, for which oleacc answers E_NOINTERFACE.
const IID accessibleInterface = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

constexpr DWORD liveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED, Windows 8 and later

// A control by the name the end-to-end cases give it.
HWND control(const std::string &what) {
    requireWindow();
    HWND found = what == "edit"      ? childOfClass(L"Edit")
                 : what == "list"    ? childOfClass(WC_LISTVIEWW)
                 : what == "image"   ? childOfClass(L"Static", 0)
                 : what == "credit"  ? childOfClass(L"Static", 1)
                 : what == "contact" ? childOfClass(L"Static", 2)
                                     : throw std::runtime_error("no such control: " + what);
    if (!found) {
        throw std::runtime_error("the window has no " + what);
    }
    return found;
}

std::string hresult(HRESULT result) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(result));
    return text;
}

class Accessible {
public:
    explicit Accessible(HWND window) {
        const HRESULT result =
            AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                       accessibleInterface, reinterpret_cast<void **>(&object_));
        if (FAILED(result) || !object_) {
            throw std::runtime_error("no accessible object for the window: " + hresult(result));
        }
    }
    Accessible(const Accessible &) = delete;
    Accessible &operator=(const Accessible &) = delete;
    ~Accessible() { object_->Release(); }

    IAccessible *operator->() const { return object_; }

private:
    IAccessible *object_ = nullptr;
};

VARIANT self() {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = CHILDID_SELF;
    return child;
}

// A text property as JSON: null where the object has none.
std::string text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR *),
                 IAccessible *object) {
    BSTR value = nullptr;
    const HRESULT result = (object->*get)(self(), &value);
    std::string answer = "null";
    if (result == S_OK && value) {
        answer = json(std::wstring_view(value, SysStringLen(value)));
    }
    SysFreeString(value);
    return answer;
}

LONG number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT *),
            IAccessible *object) {
    VARIANT value{};
    const HRESULT result = (object->*get)(self(), &value);
    const LONG answer = SUCCEEDED(result) && value.vt == VT_I4 ? value.lVal : -1;
    VariantClear(&value);
    return answer;
}

std::string accessibleFacts(const std::string &what) {
    const Accessible object(control(what));
    std::ostringstream out;
    out << "{\"name\":" << text(&IAccessible::get_accName, object.operator->())
        << ",\"role\":" << number(&IAccessible::get_accRole, object.operator->())
        << ",\"state\":" << number(&IAccessible::get_accState, object.operator->())
        << ",\"value\":" << text(&IAccessible::get_accValue, object.operator->())
        << ",\"description\":" << text(&IAccessible::get_accDescription, object.operator->())
        << ",\"defaultAction\":" << text(&IAccessible::get_accDefaultAction, object.operator->())
        << '}';
    return out.str();
}

std::string doDefaultAction(const std::string &what) {
    const Accessible object(control(what));
    const HRESULT result = object->accDoDefaultAction(self());
    if (FAILED(result)) {
        throw std::runtime_error("the default action failed: " + hresult(result));
    }
    return "{\"ok\":true}";
}

// What an out-of-context hook hears, kept until asked for. The hook's callbacks come on the
// listening thread, which does nothing but wait for them.
struct Heard {
    DWORD event;
    HWND window;
    std::wstring name; // a live region's, as read when its event came
};

std::mutex heardLock;
std::vector<Heard> heard;
HANDLE listening = nullptr;

void CALLBACK onEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                      DWORD) {
    Heard entry{event, window, {}};
    if (event == liveRegionChanged) {
        IAccessible *source = nullptr;
        VARIANT which{};
        if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                                static_cast<DWORD>(child), &source, &which)) &&
            source) {
            BSTR name = nullptr;
            if (source->get_accName(which, &name) == S_OK && name) {
                entry.name.assign(name, SysStringLen(name));
            }
            SysFreeString(name);
            VariantClear(&which);
            source->Release();
        }
    }
    const std::lock_guard lock(heardLock);
    heard.push_back(std::move(entry));
}

DWORD WINAPI listen(void *ready) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    DWORD process = 0;
    GetWindowThreadProcessId(mainWindow, &process);
    HWINEVENTHOOK focus = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, onEvent,
                                          process, 0, WINEVENT_OUTOFCONTEXT);
    HWINEVENTHOOK live = SetWinEventHook(liveRegionChanged, liveRegionChanged, nullptr, onEvent,
                                         process, 0, WINEVENT_OUTOFCONTEXT);
    MSG message{};
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE); // the thread's queue, for the hooks
    SetEvent(static_cast<HANDLE>(ready));
    if (focus && live) {
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}

std::string startListening() {
    requireWindow();
    if (!listening) {
        HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        listening = CreateThread(nullptr, 0, listen, ready, 0, nullptr);
        if (!listening || WaitForSingleObject(ready, 10000) != WAIT_OBJECT_0) {
            throw std::runtime_error("the listening thread did not start");
        }
        CloseHandle(ready);
    }
    const std::lock_guard lock(heardLock);
    heard.clear();
    return "{\"ok\":true}";
}

std::string whatHeard() {
    HWND list = childOfClass(WC_LISTVIEWW);
    HWND edit = childOfClass(L"Edit");
    std::vector<Heard> events;
    {
        const std::lock_guard lock(heardLock);
        events = heard;
    }
    std::ostringstream out;
    out << "{\"heard\":[";
    const char *separator = "";
    for (const Heard &event : events) {
        out << separator;
        separator = ",";
        if (event.event == liveRegionChanged) {
            out << "{\"event\":\"live region\",\"name\":" << json(event.name) << '}';
        } else {
            const std::string control = event.window == list   ? "\"list\""
                                        : event.window == edit ? "\"edit\""
                                                               : json(className(event.window));
            out << "{\"event\":\"focus\",\"control\":" << control << '}';
        }
    }
    out << "]}";
    return out.str();
}

std::wstring withoutMnemonics(std::wstring text) {
    std::erase(text, L'&');
    return text;
}

BOOL CALLBACK collectDialog(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && className(window) == L"#32770") {
        reinterpret_cast<std::vector<HWND> *>(list)->push_back(window);
    }
    return TRUE;
}

std::vector<HWND> shownDialogs() {
    std::vector<HWND> found;
    EnumWindows(collectDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

BOOL CALLBACK collectShownChild(HWND child, LPARAM list) {
    if (IsWindowVisible(child)) {
        reinterpret_cast<std::vector<HWND> *>(list)->push_back(child);
    }
    return TRUE;
}

// Every shown control inside a dialog, in its pages too.
std::vector<HWND> shownControls(HWND dialog) {
    std::vector<HWND> found;
    EnumChildWindows(dialog, collectShownChild, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::string dialogs() {
    std::ostringstream out;
    out << "{\"dialogs\":[";
    const char *dialogSeparator = "";
    for (HWND dialog : shownDialogs()) {
        std::ostringstream texts;
        std::ostringstream buttons;
        const char *textSeparator = "";
        const char *buttonSeparator = "";
        bool page = false;
        for (HWND control : shownControls(dialog)) {
            const std::wstring kind = className(control);
            if (kind == L"Static" && !windowText(control).empty()) {
                texts << textSeparator << json(windowText(control));
                textSeparator = ",";
            } else if (kind == L"Button") {
                buttons << buttonSeparator
                        << "{\"text\":" << json(withoutMnemonics(windowText(control)))
                        << ",\"id\":" << GetDlgCtrlID(control)
                        << ",\"enabled\":" << (IsWindowEnabled(control) ? "true" : "false") << '}';
                buttonSeparator = ",";
            } else if (kind == L"#32770" && GetParent(control) == dialog) {
                page = true;
            }
        }
        out << dialogSeparator << "{\"caption\":" << json(windowText(dialog)) << ",\"texts\":["
            << texts.str() << "],\"buttons\":[" << buttons.str()
            << "],\"page\":" << (page ? "true" : "false") << '}';
        dialogSeparator = ",";
    }
    out << "]}";
    return out.str();
}

// The dialog that holds the button gets its command, as when the user clicks it; posted, so
// that a dialog that ends on it does not hold up the inspector.
std::string press(const std::wstring &text) {
    const bool byId = text.starts_with(L'#');
    const int id = byId ? std::stoi(text.substr(1)) : 0;
    for (HWND dialog : shownDialogs()) {
        for (HWND control : shownControls(dialog)) {
            if (className(control) == L"Button" && IsWindowEnabled(control) &&
                (byId ? GetDlgCtrlID(control) == id
                      : withoutMnemonics(windowText(control)) == text)) {
                PostMessageW(GetParent(control), WM_COMMAND,
                             MAKEWPARAM(GetDlgCtrlID(control), BN_CLICKED),
                             reinterpret_cast<LPARAM>(control));
                return "{\"ok\":true}";
            }
        }
    }
    throw std::runtime_error("no shown, enabled button with that text");
}

std::string moveWindow(int x, int y) {
    requireWindow();
    if (!SetWindowPos(mainWindow, nullptr, x, y, 0, 0,
                      SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE)) {
        throw std::runtime_error("the window could not be moved");
    }
    return "{\"ok\":true}";
}

// Whether `upper` comes before `lower` in the order of top-level windows, topmost first.
bool standsAbove(HWND upper, HWND lower) {
    for (HWND next = GetWindow(upper, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT)) {
        if (next == lower) {
            return true;
        }
    }
    return false;
}

std::string errorBox() {
    requireWindow();
    RECT frame{};
    GetWindowRect(mainWindow, &frame);
    std::ostringstream out;
    out << "{\"window\":{\"rect\":" << json(frame)
        << ",\"enabled\":" << (IsWindowEnabled(mainWindow) ? "true" : "false") << "},\"box\":";
    const std::vector<HWND> shown = shownDialogs();
    if (shown.empty()) {
        out << "null}";
        return out.str();
    }
    HWND box = shown.front();
    RECT boxFrame{};
    GetWindowRect(box, &boxFrame);
    out << "{\"rect\":" << json(boxFrame)
        << ",\"owned\":" << (GetWindow(box, GW_OWNER) == mainWindow ? "true" : "false")
        << ",\"above\":" << (standsAbove(box, mainWindow) ? "true" : "false")
        << ",\"active\":" << (GetForegroundWindow() == box ? "true" : "false") << "}}";
    return out.str();
}

} // namespace

int main() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string answer;
        try {
            std::istringstream command(line);
            std::string verb;
            command >> verb;
            if (verb == "wait") {
                answer = waitForWindow();
            } else if (verb == "state") {
                answer = state();
            } else if (verb == "rows") {
                answer = rows();
            } else if (verb == "row") {
                int number = 0;
                command >> number;
                answer = row(number);
            } else if (verb == "zero") {
                int pixels = 0;
                command >> pixels;
                answer = zeroHeight(pixels);
            } else if (verb == "dialogs") {
                answer = dialogs();
            } else if (verb == "press") {
                std::string text;
                std::getline(command >> std::ws, text);
                answer = press(fromUtf8(text));
            } else if (verb == "move") {
                int x = 0;
                int y = 0;
                command >> x >> y;
                answer = moveWindow(x, y);
            } else if (verb == "errorbox") {
                answer = errorBox();
            } else if (verb == "acp") {
                answer = "{\"acp\":" + std::to_string(GetACP()) + "}";
            } else if (verb == "close") {
                requireWindow();
                PostMessageW(mainWindow, WM_CLOSE, 0, 0);
                answer = "{\"ok\":true}";
            } else if (verb == "syscommand") {
                std::string which;
                command >> which;
                answer = sysCommand(which);
            } else if (verb == "iconic") {
                requireWindow();
                answer =
                    std::string("{\"iconic\":") + (IsIconic(mainWindow) ? "true" : "false") + "}";
            } else if (verb == "menus") {
                answer = menus();
            } else if (verb == "accessible") {
                std::string what;
                command >> what;
                answer = accessibleFacts(what);
            } else if (verb == "act") {
                std::string what;
                command >> what;
                answer = doDefaultAction(what);
            } else if (verb == "listen") {
                answer = startListening();
            } else if (verb == "heard") {
                answer = whatHeard();
            } else if (verb == "clipboard") {
                answer = clipboardText();
            } else if (verb == "quit") {
                break;
            } else {
                throw std::runtime_error("unknown command: " + verb);
            }
        } catch (const std::exception &failure) {
            answer =
                "{\"error\":" +
                json(std::wstring(failure.what(), failure.what() + std::strlen(failure.what()))) +
                "}";
        }
        std::cout << answer << std::endl;
    }
    return 0;
}
