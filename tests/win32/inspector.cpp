// Reads the running Phonatlas window from outside, as Windows automation does: it finds the
// window and asks its controls through their window messages. Commands come one per line on
// standard input; each answer is one line of JSON on standard output.
//
//   wait      waits (up to 30 s) until the main window is shown
//   state     the window, the search box, the list, the picture, the links and the focus
//   rows      the title row and every row's two cells, as the list holds them
//   row N     the two cells of row N (1 for the first entry)
//   watch N   answers at once, then again when row N is the selected one (or after 10 s), with
//             the milliseconds it took
//   zero H    the height of the text "0" in Tahoma at H pixels, as this system draws it
//   acp       the ANSI code page this system runs with
//   close     asks the main window to close (WM_CLOSE), as its close button does
//   quit      ends the inspector
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

HWND mainWindow = nullptr;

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

HWND childOfClass(const wchar_t *name, int index = 0) {
    for (HWND child : children()) {
        if (className(child) == name && index-- == 0) {
            return child;
        }
    }
    return nullptr;
}

// Memory in the window's own process: a list view reads and writes its item structures there.
class RemoteBuffer {
public:
    RemoteBuffer(HWND window, std::size_t size) : size_(size) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        process_ =
            OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process);
        if (!process_) {
            throw std::runtime_error("cannot open the window's process");
        }
        address_ =
            VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        if (!address_) {
            CloseHandle(process_);
            throw std::runtime_error("cannot allocate memory in the window's process");
        }
    }
    RemoteBuffer(const RemoteBuffer &) = delete;
    RemoteBuffer &operator=(const RemoteBuffer &) = delete;
    ~RemoteBuffer() {
        VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        CloseHandle(process_);
    }
    char *address() const { return static_cast<char *>(address_); }
    void write(std::size_t offset, const void *data, std::size_t size) const {
        WriteProcessMemory(process_, address() + offset, data, size, nullptr);
    }
    void read(std::size_t offset, void *data, std::size_t size) const {
        ReadProcessMemory(process_, address() + offset, data, size, nullptr);
    }

private:
    HANDLE process_ = nullptr;
    void *address_ = nullptr;
    std::size_t size_;
};

constexpr std::size_t textCapacity = 512; // characters; the longest entry has 131

std::wstring cellText(HWND list, const RemoteBuffer &buffer, int item, int column) {
    LVITEMW request{};
    request.iSubItem = column;
    request.pszText = reinterpret_cast<wchar_t *>(buffer.address() + sizeof(LVITEMW));
    request.cchTextMax = textCapacity;
    buffer.write(0, &request, sizeof request);
    const auto length = SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(item),
                                     reinterpret_cast<LPARAM>(buffer.address()));
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    buffer.read(sizeof(LVITEMW), text.data(), text.size() * sizeof(wchar_t));
    return text;
}

std::wstring titleText(HWND header, const RemoteBuffer &buffer, int column) {
    HDITEMW request{};
    request.mask = HDI_TEXT;
    request.pszText = reinterpret_cast<wchar_t *>(buffer.address() + sizeof(HDITEMW));
    request.cchTextMax = textCapacity;
    buffer.write(0, &request, sizeof request);
    std::vector<wchar_t> text(textCapacity + 1, L'\0');
    if (SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(column),
                     reinterpret_cast<LPARAM>(buffer.address()))) {
        buffer.read(sizeof(HDITEMW), text.data(), textCapacity * sizeof(wchar_t));
    }
    return text.data();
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

    const std::wstring text = windowText(edit);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    out << ",\"edit\":{\"length\":" << text.size()
        << ",\"text\":" << (text.size() <= 4096 ? json(text) : "null") << ",\"selection\":["
        << start << ',' << end << "],\"rect\":" << json(placement(edit))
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
    RemoteBuffer buffer(list,
                        sizeof(LVITEMW) + sizeof(HDITEMW) + (textCapacity + 1) * sizeof(wchar_t));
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
    RemoteBuffer buffer(list, sizeof(LVITEMW) + (textCapacity + 1) * sizeof(wchar_t));
    return "{\"cells\":[" + json(cellText(list, buffer, number - 1, 0)) + ',' +
           json(cellText(list, buffer, number - 1, 1)) + "]}";
}

// Polls only the one message that tells the selected row, so that the answer comes as soon as
// the window has answered.
std::string watch(int number) {
    requireWindow();
    HWND list = childOfClass(WC_LISTVIEWW);
    std::cout << "{\"watching\":" << number << '}' << std::endl;
    const ULONGLONG start = GetTickCount64();
    LRESULT selected = -1;
    while (GetTickCount64() - start < 10000) {
        selected = SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED) + 1;
        if (selected == number) {
            break;
        }
        Sleep(1);
    }
    return "{\"row\":" + std::to_string(selected) +
           ",\"ms\":" + std::to_string(GetTickCount64() - start) + "}";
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

} // namespace

int main() {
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
            } else if (verb == "watch") {
                int number = 0;
                command >> number;
                answer = watch(number);
            } else if (verb == "zero") {
                int pixels = 0;
                command >> pixels;
                answer = zeroHeight(pixels);
            } else if (verb == "acp") {
                answer = "{\"acp\":" + std::to_string(GetACP()) + "}";
            } else if (verb == "close") {
                requireWindow();
                PostMessageW(mainWindow, WM_CLOSE, 0, 0);
                answer = "{\"ok\":true}";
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
