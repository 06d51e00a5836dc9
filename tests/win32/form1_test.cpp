// SPDX-License-Identifier: MIT
// The window in process: TForm1 driven with real input messages through the program's own
// message dispatch, for what only the inside can provoke or see.
#include "accessible_object.h"
#include "application.h"
#include "box_watcher.h"
#include "common/failures.h"
#include "common/search.h"
#include "form1.h"
#include "sent_messages.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The caption the error box must have: this program's file name, cut before its first '.'.
constexpr wchar_t testTitle[] = L"phonatlas_win32_tests";

// Dispatches what is queued, as the program's message loop does.
void pumpMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // IsDialogMessageW gets each message first, and what it handles must not be dispatched
        // again. While Form1 is null there is no window to ask, so messages go straight to
        // dispatch.
        if (!Form1 || !IsDialogMessageW(Form1->Handle(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

// Posts a full key stroke and handles it before returning. In the release's lParam, bits 30 and 31
// say that the key was down and is now going up; the low 1 is the repeat count.
void releaseKey(HWND window, WPARAM key) {
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    pumpMessages();
}

LPARAM at(int x, int y) {
    return MAKELPARAM(x, y);
}

// The delta travels in the high word of wParam. Going through 16 bits first keeps a negative
// delta's sign from spreading: -360 becomes 0xFE98, and wParam 0xFE980000.
void turnWheel(HWND window, int delta) {
    PostMessageW(
        window, WM_MOUSEWHEEL,
        static_cast<WPARAM>(static_cast<unsigned>(static_cast<std::uint16_t>(delta)) << 16), 0);
    pumpMessages();
}

// Gives each test a new, shown window and destroys it afterwards, so no selection or text carries
// over. Rows are counted from 1 here.
class Form1Test : public testing::Test {
protected:
    void SetUp() override {
        form_ = std::make_unique<TForm1>(GetModuleHandleW(nullptr));
        ShowWindow(form_->Handle(), SW_SHOWNORMAL);
        pumpMessages();
    }
    void TearDown() override {
        form_.reset();
        // Drains what destroying the window left in the thread's queue, so that the next test does
        // not receive it.
        pumpMessages();
    }
    TForm1 &form() { return *form_; }
    HWND list() { return form_->ValueListEditor1.Handle(); }
    HWND box() { return form_->Edit1.Handle(); }
    // The list view counts items from 0, hence the 1 added to match Row().
    int topRow() { return static_cast<int>(SendMessageW(list(), LVM_GETTOPINDEX, 0, 0)) + 1; }

private:
    std::unique_ptr<TForm1> form_;
};

TEST_F(Form1Test, StartsWithTheFirstRowAndThePlaceholder) {
    EXPECT_EQ(Form1, &form());
    EXPECT_EQ(form().ValueListEditor1.RowCount(), 256);
    EXPECT_EQ(form().ValueListEditor1.Row(), 1);
    EXPECT_EQ(topRow(), 1);
    EXPECT_EQ(form().Edit1.Text(), L"Search...");
}

struct FontCase {
    const char *control;
    // As in LOGFONT, a negative height measures the characters without their internal leading: -11
    // is 11 pixels.
    int height;
    int weight;
    bool underline;
};

TEST_F(Form1Test, ControlsHaveTheirFonts) {
    const std::pair<HWND, FontCase> cases[] = {
        {list(), {"list", -11, FW_NORMAL, false}},
        {box(), {"search box", -19, FW_BOLD, false}},
        {form().Label2.Handle(), {"credit link", -11, FW_NORMAL, true}},
        {form().Label3.Handle(), {"contact link", -11, FW_NORMAL, true}},
    };
    for (const auto &[window, expected] : cases) {
        LOGFONTW font{};
        // Without a font to describe, the checks below would only compare zeros, so the test stops
        // here.
        ASSERT_TRUE(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)),
                               sizeof font, &font))
            << expected.control;
        EXPECT_STREQ(font.lfFaceName, L"Tahoma") << expected.control;
        EXPECT_EQ(font.lfHeight, expected.height) << expected.control;
        EXPECT_EQ(font.lfWeight, expected.weight) << expected.control;
        EXPECT_EQ(font.lfUnderline != 0, expected.underline) << expected.control;
    }
}

// A bitmap to draw into or copy a window's pixels to, of the screen's format, filled with one
// colour at first.
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill) : width_(width), height_(height) {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        old_ = SelectObject(dc_, bitmap_);
        const RECT all{0, 0, width, height};
        HBRUSH brush = CreateSolidBrush(fill);
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    HDC dc() const { return dc_; }
    int width() const { return width_; }
    int height() const { return height_; }
    COLORREF pixel(int x, int y) const { return GetPixel(dc_, x, y); }

private:
    int width_;
    int height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

// How far a link's caption reaches as the screen shows it: its letters and its underline, each
// as the number of the label's pixel columns up to its rightmost drawn pixel.
struct DrawnCaption {
    int letters = 0;
    int underline = 0;
};

DrawnCaption drawnCaption(HWND label) {
    RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT client{};
    GetClientRect(label, &client);
    const COLORREF background = GetSysColor(COLOR_BTNFACE);
    const Canvas canvas(client.right, client.bottom, background);
    HDC screen = GetDC(label);
    BitBlt(canvas.dc(), 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    ReleaseDC(label, screen);
    // The underline is the row with the most drawn pixels; the letters stand above it.
    std::vector<int> drawnInRow(static_cast<std::size_t>(client.bottom));
    std::vector<int> rightmostInRow(static_cast<std::size_t>(client.bottom));
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            if (canvas.pixel(x, y) != background) {
                ++drawnInRow[static_cast<std::size_t>(y)];
                rightmostInRow[static_cast<std::size_t>(y)] = x + 1;
            }
        }
    }
    const auto underline = std::max_element(drawnInRow.begin(), drawnInRow.end());
    const auto underlineRow = static_cast<std::size_t>(underline - drawnInRow.begin());
    DrawnCaption drawn;
    drawn.underline = rightmostInRow[underlineRow];
    for (std::size_t row = 0; row < underlineRow; ++row) {
        drawn.letters = std::max(drawn.letters, rightmostInRow[row]);
    }
    return drawn;
}

// At each resolution each link holds its whole caption and no more: drawn in a label that
// reaches to the window's edge, its letters and its underline end within the width the label
// has, and the underline ends where its letters do. Measured with the text's extent alone, the
// links under Wine were cut off at 120 dpi and underlined well past their letters at 96 dpi.
TEST_F(Form1Test, LinksHoldTheirWholeCaptionAtEveryResolution) {
    for (const int dpi : {96, 120, 144, 192}) {
        RECT frame{};
        GetWindowRect(form().Handle(), &frame);
        SendMessageW(form().Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&frame));
        pumpMessages();
        RECT formClient{};
        GetClientRect(form().Handle(), &formClient);
        for (HWND label : {form().Label2.Handle(), form().Label3.Handle()}) {
            RECT place{};
            GetWindowRect(label, &place);
            MapWindowPoints(nullptr, form().Handle(), reinterpret_cast<POINT *>(&place), 2);
            const int width = place.right - place.left;
            const int height = place.bottom - place.top;
            SetWindowPos(label, nullptr, 0, 0, formClient.right - place.left, height,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            const DrawnCaption drawn = drawnCaption(label);
            SetWindowPos(label, nullptr, 0, 0, width, height,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            const std::string which =
                (label == form().Label2.Handle() ? "credit link at " : "contact link at ") +
                std::to_string(dpi) + " dpi";
            EXPECT_GT(drawn.letters, 0) << which;
            EXPECT_LE(drawn.letters, width) << which;
            EXPECT_LE(drawn.underline, width) << which;
            EXPECT_LE(drawn.underline, drawn.letters + dpi / 48) << which;
            EXPECT_GE(drawn.underline, drawn.letters - dpi / 48) << which;
            EXPECT_LE(width, std::max(drawn.letters, drawn.underline) + dpi / 48) << which;
        }
    }
}

TEST_F(Form1Test, LinksAreNavyWithTheHandPointer) {
    for (HWND label : {form().Label2.Handle(), form().Label3.Handle()}) {
        HDC dc = CreateCompatibleDC(nullptr);
        // A static control's parent chooses its colours when it gets this message, so a memory DC
        // is enough to catch them without any painting.
        SendMessageW(form().Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(label));
        EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 128));
        DeleteDC(dc);
        // Cleared first, so that a hand found afterwards can only come from this message.
        SetCursor(nullptr);
        SendMessageW(label, WM_SETCURSOR, reinterpret_cast<WPARAM>(label),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    }
}

// The system's colours as a user's switch of colour scheme leaves them, for the whole Wine
// session while this lives: the ones before are put back when it goes.
class SchemeChange {
public:
    explicit SchemeChange(std::vector<std::pair<INT, COLORREF>> colours) {
        for (const auto &[element, colour] : colours) {
            elements_.push_back(element);
            before_.push_back(GetSysColor(element));
            after_.push_back(colour);
        }
        changed_ =
            SetSysColors(static_cast<int>(elements_.size()), elements_.data(), after_.data());
    }
    ~SchemeChange() {
        if (changed_) {
            SetSysColors(static_cast<int>(elements_.size()), elements_.data(), before_.data());
        }
        pumpMessages();
    }
    SchemeChange(const SchemeChange &) = delete;
    SchemeChange &operator=(const SchemeChange &) = delete;
    bool changed() const { return changed_; }

private:
    std::vector<INT> elements_;
    std::vector<COLORREF> before_;
    std::vector<COLORREF> after_;
    bool changed_ = false;
};

// A high-contrast scheme: white on near black, with yellow links; the window's colour and the
// button face's differ, so that a pixel tells which of them it is.
constexpr COLORREF schemeWindow = RGB(16, 16, 16);
constexpr COLORREF schemeButtonFace = RGB(0, 0, 64);
constexpr COLORREF schemeLink = RGB(255, 255, 0);
const std::vector<std::pair<INT, COLORREF>> highContrast = {
    {COLOR_WINDOW, schemeWindow},        {COLOR_WINDOWTEXT, RGB(255, 255, 255)},
    {COLOR_BTNFACE, schemeButtonFace},   {COLOR_BTNTEXT, RGB(255, 255, 255)},
    {COLOR_HIGHLIGHT, RGB(0, 255, 255)}, {COLOR_HIGHLIGHTTEXT, RGB(0, 0, 0)},
    {COLOR_HOTLIGHT, schemeLink},        {COLOR_BTNSHADOW, RGB(255, 255, 255)},
};

// The colours a control answers WM_CTLCOLORSTATIC with: its text, its text's background and
// its brush's.
struct StaticColours {
    COLORREF text;
    COLORREF background;
    COLORREF brush;
};

StaticColours staticColours(HWND form, HWND control) {
    HDC dc = CreateCompatibleDC(nullptr);
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        form, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
    LOGBRUSH fill{};
    GetObjectW(brush, sizeof fill, &fill);
    const StaticColours colours{GetTextColor(dc), GetBkColor(dc), fill.lbColor};
    DeleteDC(dc);
    return colours;
}

// On a scheme where navy does not read against the button face, the links take the scheme's
// own link colour, as a high-contrast scheme's yellow on black.
TEST_F(Form1Test, LinksTakeTheSchemesLinkColourWhereNavyDoesNotRead) {
    const SchemeChange scheme({{COLOR_BTNFACE, RGB(0, 0, 0)}, {COLOR_HOTLIGHT, RGB(255, 255, 0)}});
    ASSERT_TRUE(scheme.changed());
    const StaticColours colours = staticColours(form().Handle(), form().Label2.Handle());
    EXPECT_EQ(colours.text, RGB(255, 255, 0));
    EXPECT_EQ(colours.background, RGB(0, 0, 0));
}

// Drops every message of one kind that a window is sent while this lives, as if the system had
// not sent it.
class MessageDropped {
public:
    MessageDropped(HWND window, UINT message) : window_(window), message_(message) {
        SetWindowSubclass(window_, drop, reinterpret_cast<UINT_PTR>(this),
                          reinterpret_cast<DWORD_PTR>(this));
    }
    ~MessageDropped() { RemoveWindowSubclass(window_, drop, reinterpret_cast<UINT_PTR>(this)); }
    MessageDropped(const MessageDropped &) = delete;
    MessageDropped &operator=(const MessageDropped &) = delete;

private:
    static LRESULT CALLBACK drop(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR self) {
        if (message == reinterpret_cast<MessageDropped *>(self)->message_) {
            return 0;
        }
        return DefSubclassProc(window, message, wParam, lParam);
    }

    HWND window_;
    UINT message_;
};

// What the list view draws of its own in a row beside the rows' cells, which the program draws:
// the grid line after the name column, and its background in the margin before the first
// column and past the last column's grid line.
struct ListColours {
    COLORREF gridLine;
    COLORREF margin;
    COLORREF end;

    friend bool operator==(const ListColours &, const ListColours &) = default;
};

std::ostream &operator<<(std::ostream &out, const ListColours &colours) {
    return out << std::hex << "grid line " << colours.gridLine << ", margin " << colours.margin
               << ", end " << colours.end << std::dec;
}

ListColours listColours(HWND list) {
    RECT client{};
    GetClientRect(list, &client);
    RECT row{LVIR_BOUNDS, 0, 0, 0};
    SendMessageW(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
    // Filled with a colour of no scheme, for what nothing draws.
    const Canvas canvas(client.right, client.bottom, RGB(255, 0, 255));
    SendMessageW(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()),
                 PRF_CLIENT | PRF_ERASEBKGND);
    const int y = (row.top + row.bottom) / 2;
    return {canvas.pixel(static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0)), y),
            canvas.pixel(0, y), canvas.pixel(client.right - 1, y)};
}

// A user switches to a high-contrast scheme while the window runs. Whichever of the messages
// that tell of such a switch reaches the window, each control then draws in the new colours:
// the links in the scheme's link colour on its button face, the list on its window colour,
// with its grid lines in its button face; and in the old ones again once they are back.
TEST_F(Form1Test, FollowsAColourSchemeChangedWhileItRuns) {
    const struct {
        const char *name;
        UINT message;
        WPARAM wParam;
    } cases[] = {
        {"system colours", WM_SYSCOLORCHANGE, 0},
        {"visual style", WM_THEMECHANGED, 0},
        {"high contrast", WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST},
    };
    for (const auto &test : cases) {
        std::unique_ptr<SchemeChange> scheme;
        {
            // Only this case's message tells the window of the change.
            const MessageDropped dropped(form().Handle(), WM_SYSCOLORCHANGE);
            scheme = std::make_unique<SchemeChange>(highContrast);
            pumpMessages();
        }
        ASSERT_TRUE(scheme->changed());
        SendMessageW(form().Handle(), test.message, test.wParam, 0);
        pumpMessages();
        for (HWND label : {form().Label2.Handle(), form().Label3.Handle()}) {
            const StaticColours colours = staticColours(form().Handle(), label);
            EXPECT_EQ(colours.text, schemeLink) << test.name;
            EXPECT_EQ(colours.background, schemeButtonFace) << test.name;
            EXPECT_EQ(colours.brush, schemeButtonFace) << test.name;
        }
        EXPECT_EQ(listColours(list()), (ListColours{schemeButtonFace, schemeWindow, schemeWindow}))
            << test.name;
        scheme.reset();
        const COLORREF window = GetSysColor(COLOR_WINDOW);
        EXPECT_EQ(listColours(list()), (ListColours{GetSysColor(COLOR_BTNFACE), window, window}))
            << test.name << ", back";
    }
}

// The most colour in any pixel of a canvas: the difference between its strongest and its
// weakest channel.
int mostColour(const Canvas &canvas) {
    int most = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const COLORREF pixel = canvas.pixel(x, y);
            const int channels[] = {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
            most = std::max(most, *std::max_element(std::begin(channels), std::end(channels)) -
                                      *std::min_element(std::begin(channels), std::end(channels)));
        }
    }
    return most;
}

int iconSize(HICON icon) {
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) {
        return 0;
    }
    BITMAP image{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof image, &image);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return image.bmWidth;
}

// At each resolution the title bar's two icons are the sizes of the system's icons there, and
// they and the magnifier are clean: the magnifier is grey and light blue, and its images hold no
// pixel of more than 40 in colour on the grey button face, so that a pixel of far more colour
// is a speck that stretching an image left, as on the rim at 120 dpi.
TEST_F(Form1Test, IconsAreCleanAtTheSystemsSizesAtEveryResolution) {
    constexpr int clean = 64;
    const struct {
        int dpi;
        int smallIcon;
        int bigIcon;
    } cases[] = {{96, 16, 32}, {120, 20, 40}, {144, 24, 48}, {192, 32, 64}};
    for (const auto &test : cases) {
        RECT frame{};
        GetWindowRect(form().Handle(), &frame);
        SendMessageW(form().Handle(), WM_DPICHANGED, MAKEWPARAM(test.dpi, test.dpi),
                     reinterpret_cast<LPARAM>(&frame));
        pumpMessages();
        const std::string at = " at " + std::to_string(test.dpi) + " dpi";
        for (const auto &[kind, size, name] : {std::tuple{ICON_SMALL, test.smallIcon, "small"},
                                               std::tuple{ICON_BIG, test.bigIcon, "big"}}) {
            const auto icon =
                reinterpret_cast<HICON>(SendMessageW(form().Handle(), WM_GETICON, kind, 0));
            EXPECT_EQ(iconSize(icon), size) << name << " icon" << at;
            if (!icon) {
                continue;
            }
            const Canvas canvas(size, size, GetSysColor(COLOR_BTNFACE));
            DrawIconEx(canvas.dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
            EXPECT_LE(mostColour(canvas), clean) << name << " icon" << at;
        }
        RECT picture{};
        GetClientRect(form().Image1.Handle(), &picture);
        const Canvas canvas(picture.right, picture.bottom, GetSysColor(COLOR_BTNFACE));
        SendMessageW(form().Image1.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()),
                     PRF_CLIENT);
        EXPECT_LE(mostColour(canvas), clean) << "magnifier" << at;
    }
}

// Ctrl+C and Ctrl+Insert in the list copy the current row's dialing code.
TEST_F(Form1Test, CopyPutsTheCurrentRowsCodeOnTheClipboard) {
    // Sends one key to the list with Ctrl held and returns the clipboard's text, or an empty
    // string if the clipboard cannot be opened or holds no Unicode text.
    const auto copied = [this](WPARAM key) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        // A posted message does not change the key state, so Ctrl is set in this thread's own
        // table; the high bit means down. It must stay set until the message has been pumped.
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        PostMessageW(list(), WM_KEYDOWN, key, 1);
        pumpMessages();
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
        std::wstring text;
        if (OpenClipboard(nullptr)) {
            if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                text = static_cast<const wchar_t *>(GlobalLock(data));
                GlobalUnlock(data);
            }
            CloseClipboard();
        }
        return text;
    };
    SetFocus(list());
    EXPECT_EQ(copied('C'), L"+93");
    form().ValueListEditor1.SelectRow(239);
    EXPECT_EQ(copied(VK_INSERT), L"+44");
    // Copying must not move the selection, whatever letter was pressed with Ctrl.
    EXPECT_EQ(form().ValueListEditor1.Row(), 239);
}

// Minimised and restored, the window gives the focus back to the control the user left.
TEST_F(Form1Test, FocusReturnsToTheSearchBoxAfterMinimiseAndRestore) {
    SetFocus(box());
    pumpMessages();
    SendMessageW(form().Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    pumpMessages();
    // If the window had not really been minimised, finding the focus in the box afterwards would
    // prove nothing.
    ASSERT_TRUE(IsIconic(form().Handle()));
    SendMessageW(form().Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    pumpMessages();
    ASSERT_FALSE(IsIconic(form().Handle()));
    EXPECT_EQ(GetFocus(), box());
}

TEST_F(Form1Test, ClickPressedAndReleasedInsideClearsOnlyThePlaceholder) {
    RECT client{};
    GetClientRect(box(), &client);
    // Pressed inside, released outside: no click.
    PostMessageW(box(), WM_LBUTTONDOWN, MK_LBUTTON, at(10, 10));
    // Posted to the box although the point is 40 pixels below its client area, as a control that
    // has captured the mouse would receive it.
    PostMessageW(box(), WM_LBUTTONUP, 0, at(10, client.bottom + 40));
    pumpMessages();
    EXPECT_EQ(form().Edit1.Text(), L"Search...");

    // Only the exact placeholder is cleared. A different case or a trailing space makes it the
    // user's own text, which a click must leave alone.
    const struct {
        const wchar_t *before;
        const wchar_t *after;
    } cases[] = {{L"Search...", L""},
                 {L"search...", L"search..."},
                 {L"Search... ", L"Search... "},
                 {L"", L""}};
    for (const auto &test : cases) {
        form().Edit1.SetText(test.before);
        form().ValueListEditor1.SelectRow(9);
        PostMessageW(box(), WM_LBUTTONDOWN, MK_LBUTTON, at(10, 10));
        PostMessageW(box(), WM_LBUTTONUP, 0, at(10, 10));
        pumpMessages();
        EXPECT_EQ(form().Edit1.Text(), test.after) << test.before;
        EXPECT_EQ(form().ValueListEditor1.Row(), 9) << "a click does not search";
    }
}

// The text is set directly, so the keys released are arbitrary: an arrow or Shift starts the
// search as well as a letter. Names and codes are both found, "+44" at row 239.
TEST_F(Form1Test, KeyReleaseSearchesOnceWhateverTheKey) {
    form().Edit1.SetText(L"C\u00d4");
    releaseKey(box(), VK_RIGHT);
    EXPECT_EQ(form().ValueListEditor1.Row(), 55);
    form().Edit1.SetText(L"+44");
    releaseKey(box(), VK_SHIFT);
    EXPECT_EQ(form().ValueListEditor1.Row(), 239);
    form().Edit1.SetText(L"Zx");
    releaseKey(box(), 'X');
    EXPECT_EQ(form().ValueListEditor1.Row(), 239) << "no match leaves the row";
}

// A key release's cost, as the messages it sends: it asks the box for the start that a search
// reads and no more, however long the text (a million characters here, as after a large paste),
// and a change of row changes the state of two rows, the old one and the new one.
TEST_F(Form1Test, KeyReleaseReadsOnlyTheSearchedStartAndChangesTwoRows) {
    const std::size_t searched = phonatlas::searchedLength(form().ValueListEditor1.entries());
    const SentMessage readsTheStart{WM_GETTEXT, searched + 1};
    const auto stateOf = [](int row, UINT state) {
        return SentMessage{LVM_SETITEMSTATE, static_cast<WPARAM>(row - 1), state,
                           LVIS_SELECTED | LVIS_FOCUSED};
    };
    std::wstring pasted;
    while (pasted.size() < 1'000'000) {
        pasted += L"Zimbabwe=+263 ";
    }
    const struct {
        const char *why;
        std::wstring text;
        int row;
        std::vector<SentMessage> rowChanges;
    } cases[] = {
        {"a new row", L"Zim", 255, {stateOf(1, 0), stateOf(255, LVIS_SELECTED | LVIS_FOCUSED)}},
        {"a million characters, no match", pasted, 255, {}},
        {"the current row again", L"Zimbabwe", 255, {}},
        {"another row", L"+44", 239, {stateOf(255, 0), stateOf(239, LVIS_SELECTED | LVIS_FOCUSED)}},
    };
    SetFocus(box());
    SentMessages boxReads(box(), {WM_GETTEXT, WM_GETTEXTLENGTH});
    SentMessages rowChanges(list(), {LVM_SETITEMSTATE, LVM_SETITEMW});
    for (const auto &test : cases) {
        form().Edit1.SetText(test.text);
        boxReads.taken();
        rowChanges.taken();
        releaseKey(box(), VK_RIGHT);
        EXPECT_EQ(boxReads.taken(), std::vector{readsTheStart}) << test.why;
        EXPECT_EQ(rowChanges.taken(), test.rowChanges) << test.why;
        EXPECT_EQ(form().ValueListEditor1.Row(), test.row) << test.why;
    }
}

TEST_F(Form1Test, SelectRowIsANoOpOnTheCurrentRowAndOtherwiseScrollsLeast) {
    auto &grid = form().ValueListEditor1;
    const int perPage = static_cast<int>(SendMessageW(list(), LVM_GETCOUNTPERPAGE, 0, 0));
    grid.SelectRow(40);
    // With 15 rows to a page, for instance, row 40 comes last when row 26 is on top: 40 - 15 + 1.
    EXPECT_EQ(topRow(), 40 - perPage + 1) << "a row below the view is the last in full view";
    grid.SelectRow(20);
    EXPECT_EQ(topRow(), 20) << "a row above the view is the first in view";
    grid.SelectRow(21);
    EXPECT_EQ(topRow(), 20) << "a row in view does not scroll";
    // In report view the distance is in pixels, so this pushes the current row 21 far above the
    // view. The resulting top row is read back, not computed.
    SendMessageW(list(), LVM_SCROLL, 0, 19 * 100);
    const int scrolled = topRow();
    grid.SelectRow(21);
    EXPECT_EQ(topRow(), scrolled) << "the current row, out of view, does not scroll";
    // Each move must also deselect the row it leaves.
    EXPECT_EQ(SendMessageW(list(), LVM_GETSELECTEDCOUNT, 0, 0), 1);
}

// The rows are drawn at the columns' current widths: after the name column is made narrower or
// wider, the value's text starts two pixels after the new edge.
TEST_F(Form1Test, RowsAreDrawnAtTheCurrentColumnWidths) {
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const int rowHeight = form().ValueListEditor1.itemHeight();
    for (const int nameWidth : {120, 200, 170}) {
        SendMessageW(list(), LVM_SETCOLUMNWIDTH, 0, nameWidth);
        pumpMessages();
        RECT client{};
        GetClientRect(list(), &client);
        // On entry, left tells the list which part of the item to measure; the call then
        // overwrites it with the real rectangle.
        RECT row{LVIR_BOUNDS, 0, 0, 0};
        SendMessageW(list(), LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
        HDC screen = GetDC(list());
        HDC canvas = CreateCompatibleDC(screen);
        // Made from the screen's DC, since a new memory DC holds a monochrome bitmap and one
        // compatible with it would lose the colours.
        HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
        ReleaseDC(list(), screen);
        HGDIOBJ old = SelectObject(canvas, bitmap);
        // The list draws itself into the bitmap, so windows covering it on the screen do not
        // matter.
        SendMessageW(list(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas), PRF_CLIENT);
        // Row 2, "Albania", is not selected: its text is drawn in the window text colour.
        int valueStart = -1;
        // Goes column by column from the new edge and stops at the first pixel of exactly the text
        // colour. If there is none, valueStart stays -1 and fails the lower bound below.
        for (int x = nameWidth; x < client.right && valueStart < 0; ++x) {
            for (int y = row.top; y < row.top + rowHeight - 1; ++y) {
                if (GetPixel(canvas, x, y) == text) {
                    valueStart = x;
                    break;
                }
            }
        }
        // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
        // first.
        SelectObject(canvas, old);
        DeleteObject(bitmap);
        DeleteDC(canvas);
        // The first full-colour pixel may lie a little right of where the text starts, as glyphs
        // have a margin and smoothed edges. For a width of 120, columns 122 to 127 pass.
        EXPECT_GE(valueStart, nameWidth + 2) << "name column " << nameWidth;
        EXPECT_LT(valueStart, nameWidth + 8) << "name column " << nameWidth;
    }
}

TEST_F(Form1Test, WheelMovesTheRowAndTypingInTheListDoesNothing) {
    SetFocus(list());
    // Three notches towards the user go three rows down, from 1 to 4.
    turnWheel(list(), -WHEEL_DELTA * 3);
    EXPECT_EQ(form().ValueListEditor1.Row(), 4);
    turnWheel(list(), WHEEL_DELTA / 2);
    EXPECT_EQ(form().ValueListEditor1.Row(), 4) << "half a notch";
    // The two halves add up to one notch, 60 + 60 = 120, and only then does the row go up from 4
    // to 3.
    turnWheel(list(), WHEEL_DELTA / 2);
    EXPECT_EQ(form().ValueListEditor1.Row(), 3);
    // A list view by default jumps to the item that starts with the typed character; here the row
    // must stay.
    for (const wchar_t typed : {L'z', L'Z', L'c', L' '}) {
        PostMessageW(list(), WM_CHAR, typed, 1);
        pumpMessages();
        EXPECT_EQ(form().ValueListEditor1.Row(), 3) << static_cast<char>(typed);
    }
}

// What a screen reader reads through a window's accessible object, in this process.
struct ReadAccessible {
    HRESULT result;
    std::wstring name;
};

ReadAccessible accessibleName(IAccessible *object) {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT result = object->get_accName(self, &name);
    ReadAccessible read{result, name ? std::wstring(name, SysStringLen(name)) : L""};
    SysFreeString(name);
    return read;
}

IAccessible *accessibleObject(HWND window) {
    IAccessible *object = nullptr;
    AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), accessibleInterface,
                               reinterpret_cast<void **>(&object));
    return object;
}

BOOL CALLBACK findAnnouncer(HWND child, LPARAM found) {
    RECT area{};
    GetWindowRect(child, &area);
    wchar_t kind[16] = {};
    GetClassNameW(child, kind, 16);
    if (std::wstring_view(kind) == L"Static" && IsRectEmpty(&area) && IsWindowVisible(child)) {
        *reinterpret_cast<HWND *>(found) = child;
    }
    return TRUE;
}

// A search announces its row with the cells' text exactly: an '&' is no mnemonic here.
TEST_F(Form1Test, TheAnnouncementNamesTheSelectedRowExactly) {
    const ComApartment apartment;
    SetFocus(box());
    form().Edit1.SetText(L"Bos");
    releaseKey(box(), 'S');
    ASSERT_EQ(form().ValueListEditor1.Row(), 29);
    HWND announcer = nullptr;
    EnumChildWindows(form().Handle(), findAnnouncer, reinterpret_cast<LPARAM>(&announcer));
    ASSERT_TRUE(announcer);
    IAccessible *object = accessibleObject(announcer);
    ASSERT_TRUE(object);
    const ReadAccessible read = accessibleName(object);
    EXPECT_EQ(read.result, S_OK);
    EXPECT_EQ(read.name, L"Bosnia & Herzegovina +387");
    object->Release();
}

// A screen reader may keep a control's object after the window is gone: it then answers every
// call as a disconnected object, never with what the window was.
TEST(AccessibleObject, IsCutOffWhenItsWindowIsDestroyed) {
    const ComApartment apartment;
    auto form = std::make_unique<TForm1>(GetModuleHandleW(nullptr));
    IAccessible *link = accessibleObject(form->Label2.Handle());
    ASSERT_TRUE(link);
    EXPECT_EQ(accessibleName(link).result, S_OK);
    form.reset();
    pumpMessages();
    EXPECT_EQ(accessibleName(link).result, RPC_E_DISCONNECTED);
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    EXPECT_EQ(link->accDoDefaultAction(self), RPC_E_DISCONNECTED);
    link->Release();
}

// A handler that throws: the failure is shown in the error box (an EAbort silently) and the
// window goes on answering keys.
struct FailureCase {
    const char *name;
    std::function<void()> thrower;
    // The text of each box expected, in order. An empty list means that no box may appear, while a
    // single empty string means one box without text.
    std::vector<std::wstring> boxes;
};

class HandlerFailureTest : public Form1Test, public testing::WithParamInterface<FailureCase> {};

TEST_P(HandlerFailureTest, IsShownOnceAndTheWindowGoesOn) {
    // Must be running before the handler throws: the error box is modal, so releaseKey() returns
    // only after another thread has closed it.
    BoxWatcher watcher;
    form().Edit1.OnKeyUp = GetParam().thrower;
    releaseKey(box(), 'A');
    const auto boxes = watcher.boxes();
    // Stops on a different count, since the loop indexes both lists with the same i.
    ASSERT_EQ(boxes.size(), GetParam().boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].text, GetParam().boxes[i]);
        EXPECT_EQ(boxes[i].caption, testTitle);
        EXPECT_TRUE(boxes[i].errorIcon);
    }
    // Puts the form's own search back in place of the throwing handler, so that the next key
    // release shows whether the window still works.
    form().Edit1.OnKeyUp = [this] {
        form().Edit1KeyUp();
    };
    form().Edit1.SetText(L"Zambia");
    releaseKey(box(), 'A');
    EXPECT_EQ(form().ValueListEditor1.Row(), 253);
    EXPECT_TRUE(IsWindow(form().Handle()));
}

// A message without a final full stop gets one, and one that has it does not get a second. EAbort
// shows nothing, and a thrown int, which carries no message, gives a box with empty text.
INSTANTIATE_TEST_SUITE_P(
    Failures, HandlerFailureTest,
    testing::Values(FailureCase{"Message",
                                [] { throw Exception("The handler failed"); },
                                {L"The handler failed."}},
                    FailureCase{"FullStop",
                                [] { throw Exception("The handler failed."); },
                                {L"The handler failed."}},
                    FailureCase{"StandardException",
                                [] { throw std::out_of_range("Row 300 is out of range"); },
                                {L"Row 300 is out of range."}},
                    FailureCase{"Abort", [] { throw EAbort(); }, {}},
                    FailureCase{"NotAnException", [] { throw 42; }, {L""}}),
    [](const testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

} // namespace
