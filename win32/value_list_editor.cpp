// SPDX-License-Identifier: MIT
#include "value_list_editor.h"

#include "application.h"
#include "common/geometry.h"
#include "common/texts.h"
#include "directory/dialing_codes.h"
#include "directory/windows1252.h"
#include "wide_text.h"

#include <commctrl.h>

#include <cstring>

namespace {

// Shows the directory's entries in a native list view that is given a row count instead of texts,
// and answers its requests for texts, row height and drawing. AddStrings fills the store and two
// parallel vectors of converted texts, which drawing and display requests index by list item. Two
// subclass procedures, set in attach, handle input to the list and the layout of its header.
// Changes to a column's width or the client area lead to applyColumnWidthRule, which fits the
// value column and refreshes the widths that drawItem uses. Rows count from 1 in the public
// methods, list items from 0.
constexpr UINT cellTextFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;

// The mask names both bits, so a state of 0 takes selection and focus away together. An item of -1
// would address every item of the list.
void setItemState(HWND list, int item, UINT state) {
    LVITEMW change{};
    change.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    change.state = state;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(item),
                 reinterpret_cast<LPARAM>(&change));
}

int columnWidth(HWND list, int column) {
    return static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0));
}

// The rectangle is a copy, so the caller's cell keeps its edges. The margin goes on the left and
// the top only; a cell no wider than the margin gets no text, and DrawTextW clips longer text at
// the right edge.
void drawCellText(HDC dc, RECT cell, const std::wstring &text) {
    cell.left += phonatlas::layout::cellTextMargin;
    cell.top += phonatlas::layout::cellTextMargin;
    if (cell.left < cell.right && !text.empty()) {
        DrawTextW(dc, text.data(), static_cast<int>(text.size()), &cell, cellTextFormat);
    }
}

} // namespace

// Both procedures hold a pointer to this object. Each removal repeats the procedure and the id 0
// used in attach, as that pair identifies a subclass.
TValueListEditor::~TValueListEditor() {
    if (header_) {
        RemoveWindowSubclass(header_, headerProc, 0);
    }
    if (handle_) {
        RemoveWindowSubclass(handle_, listProc, 0);
    }
}

void TValueListEditor::attach(HWND handle, const phonatlas::form::Control &) {
    handle_ = handle;
    header_ = reinterpret_cast<HWND>(SendMessageW(handle_, LVM_GETHEADER, 0, 0));
    // A mask of 0 makes the message replace the whole set of extended styles, not just these two.
    SendMessageW(handle_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    SetWindowSubclass(handle_, listProc, 0, reinterpret_cast<DWORD_PTR>(this));
    if (header_) {
        SetWindowSubclass(header_, headerProc, 0, reinterpret_cast<DWORD_PTR>(this));
    }

    const std::wstring titles[] = {widen(phonatlas::texts::nameTitle),
                                   widen(phonatlas::texts::valueTitle)};
    for (int column = 0; column < 2; ++column) {
        LVCOLUMNW description{};
        description.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        description.pszText = const_cast<wchar_t *>(titles[column].c_str());
        // The name column has its unscaled width until changeScale runs. The value column starts
        // at 0 and is fitted by the rule below, which needs both columns in place.
        description.cx = column == 0 ? phonatlas::layout::nameColumnWidth : 0;
        description.iSubItem = column;
        SendMessageW(handle_, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&description));
    }
    applyColumnWidthRule();
}

void TValueListEditor::AddStrings(std::span<const std::string_view> strings) {
    // Taken before the store grows: 0 means that the list was empty, so its first string becomes
    // the current row. Later additions set no selection.
    const int first = static_cast<int>(entries_.size());
    entries_.add(strings);
    for (const std::string_view text : strings) {
        // The vectors grow in step with the store, so that index i means the same entry in all
        // three. The list gets its new count only afterwards, when each row it may ask for has its
        // texts.
        names_.push_back(widen(phonatlas::windows1252ToUtf8(phonatlas::entryName(text))));
        values_.push_back(widen(phonatlas::windows1252ToUtf8(phonatlas::entryValue(text))));
    }

    // Inserting the rows one by one made up most of the window's start-up under Wine.
    SendMessageW(handle_, LVM_SETITEMCOUNT, entries_.size(), 0);
    if (first == 0 && entries_.size() > 0) {
        setItemState(handle_, 0, LVIS_SELECTED | LVIS_FOCUSED);
        SendMessageW(handle_, LVM_SETSELECTIONMARK, 0, 0);
    }
    // More rows can bring in a vertical scroll bar, which narrows the client area that the value
    // column is fitted to.
    applyColumnWidthRule();
}

// LVM_GETNEXTITEM gives -1 where nothing is selected, so the result is then 0, the title row's
// number; item 0 gives row 1.
int TValueListEditor::Row() const {
    const auto item =
        SendMessageW(handle_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    return static_cast<int>(item) + 1;
}

// Expects `row` from 1 to the number of strings, as row - 1 goes to the list and the store
// unchecked. Going from row 3 to row 5 clears item 2 and sets item 4.
void TValueListEditor::SelectRow(int row) {
    const int current = Row();
    if (row == current) {
        return;
    }
    // Only the two rows concerned change: a change of every row would cost the list a round of
    // notifications and invalidations per row.
    if (current > 0) {
        setItemState(handle_, current - 1, 0);
    }
    setItemState(handle_, row - 1, LVIS_SELECTED | LVIS_FOCUSED);
    SendMessageW(handle_, LVM_SETSELECTIONMARK, 0, row - 1);
    SendMessageW(handle_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row - 1), FALSE);
    // A move by the list's own keys or clicks is the list view's to tell, as it has the focus.
    if (GetFocus() != handle_) {
        announcer_.announce(GetParent(handle_),
                            widen(phonatlas::texts::rowAnnouncement(
                                entries_.entry(static_cast<std::size_t>(row) - 1))));
    }
}

// The list supplies the buffer and its size: with a cchTextMax of 5, lstrcpynW copies at most 4
// characters and the terminator. A negative iItem becomes a huge unsigned number, so the one
// comparison with the size rejects it too.
void TValueListEditor::giveDisplayInfo(NMLVDISPINFOW &request) const {
    LVITEMW &item = request.item;
    const auto row = static_cast<std::size_t>(item.iItem);
    if ((item.mask & LVIF_TEXT) == 0 || !item.pszText || item.cchTextMax <= 0 ||
        row >= names_.size()) {
        return;
    }
    const std::wstring &text = item.iSubItem == 0 ? names_[row] : values_[row];
    lstrcpynW(item.pszText, text.c_str(), item.cchTextMax);
}

// A control sends these messages to its parent, so they come here and not through listProc. The
// WM_NOTIFY that listProc handles comes from the list's own child, the header.
std::optional<LRESULT> TValueListEditor::notified(UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
    case WM_NOTIFY:
        if (reinterpret_cast<NMHDR *>(lParam)->code == LVN_GETDISPINFOW) {
            giveDisplayInfo(*reinterpret_cast<NMLVDISPINFOW *>(lParam));
            return 0;
        }
        break;
    case WM_MEASUREITEM:
        reinterpret_cast<MEASUREITEMSTRUCT *>(lParam)->itemHeight = static_cast<UINT>(itemHeight());
        return TRUE;
    case WM_DRAWITEM:
        drawItem(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam));
        return TRUE;
    default:
        break;
    }
    return std::nullopt;
}

void TValueListEditor::changeScale(const phonatlas::layout::Scale &scale, int) {
    rowHeight_ = scale(phonatlas::layout::rowHeight);
    SendMessageW(handle_, LVM_SETCOLUMNWIDTH, 0, scale(phonatlas::layout::nameColumnWidth));
    // Must follow the name column's new width, from which the value column's is worked out.
    applyColumnWidthRule();
}

void TValueListEditor::changeColours() {
    // The system sends this message to top-level windows only, so it has to be passed on to a
    // child such as the list.
    SendMessageW(handle_, WM_SYSCOLORCHANGE, 0, 0);
    SendMessageW(handle_, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(GetSysColor(COLOR_WINDOW)));
}

int TValueListEditor::itemHeight() const {
    return rowHeight_ + 1;
}

void TValueListEditor::drawItem(const DRAWITEMSTRUCT &item) const {
    if (item.itemID >= names_.size()) {
        return;
    }
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int saved = SaveDC(dc);
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(handle_, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    // The cells follow from the row's left edge and the cached widths: with widths of 120 and 200
    // and a left edge of 0, the name gets 0 to 120 and the value 120 to 320. A list scrolled
    // sideways shifts both through rcItem.
    RECT cell = item.rcItem;
    cell.right = cell.left + columnWidths_[0];
    drawCellText(dc, cell, names_[item.itemID]);
    cell.left = cell.right;
    cell.right = cell.left + columnWidths_[1];
    drawCellText(dc, cell, values_[item.itemID]);
    RestoreDC(dc, saved);
    // Comes last, as the row's fill would cover it.
    if ((item.itemState & ODS_FOCUS) != 0) {
        DrawFocusRect(dc, &item.rcItem);
    }
}

// Setting the width below makes the header report a change, which leads back here through
// handleListMessage. The flag ends that nested call at once, and the outer one finishes the work.
void TValueListEditor::applyColumnWidthRule() {
    if (!handle_ || applyingRule_) {
        return;
    }
    RECT client{};
    GetClientRect(handle_, &client);
    const int name = columnWidth(handle_, 0);
    if (const auto width = phonatlas::layout::valueColumnWidth(static_cast<int>(client.right), name,
                                                               columnWidth(handle_, 1))) {
        applyingRule_ = true;
        SendMessageW(handle_, LVM_SETCOLUMNWIDTH, 1, *width);
        applyingRule_ = false;
    }
    // The list may have drawn rows while a width was changing, with the widths before it.
    if (const std::array widths{name, columnWidth(handle_, 1)}; widths != columnWidths_) {
        // The widths are read back from the list, so the cache holds what the list has and not
        // what was asked for. Equal widths cost no repaint.
        columnWidths_ = widths;
        InvalidateRect(handle_, nullptr, FALSE);
    }
}

void TValueListEditor::turnWheel(int delta) {
    // RowCount() includes the title row, so one less is the last row: 200 strings give 201 and
    // 200.
    SelectRow(wheel_.turn(delta, Row(), RowCount() - 1));
}

// Custom drawing comes in stages: the answer to the first asks for a call per title cell, and each
// cell then drawn here is kept from the header's own drawing by CDRF_SKIPDEFAULT.
LRESULT TValueListEditor::drawTitleRow(NMCUSTOMDRAW &draw) const {
    if (draw.dwDrawStage == CDDS_PREPAINT) {
        return CDRF_NOTIFYITEMDRAW;
    }
    if (draw.dwDrawStage != CDDS_ITEMPREPAINT) {
        return CDRF_DODEFAULT;
    }
    HDC dc = draw.hdc;
    RECT cell = draw.rc;
    FillRect(dc, &cell, GetSysColorBrush(COLOR_BTNFACE));
    wchar_t title[64] = {};
    HDITEMW item{};
    item.mask = HDI_TEXT;
    item.pszText = title;
    item.cchTextMax = static_cast<int>(std::size(title));
    SendMessageW(header_, HDM_GETITEMW, draw.dwItemSpec, reinterpret_cast<LPARAM>(&item));
    const int saved = SaveDC(dc);
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(handle_, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    RECT text = cell;
    // Leaves the last column and line of pixels to the grid lines.
    --text.right;
    --text.bottom;
    drawCellText(dc, text, title);
    // The title row's grid lines: one pixel after the cell and one below it.
    HPEN grid = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    SelectObject(dc, grid);
    // LineTo leaves out its end point, so a cell from 0 to 120 gets its vertical line at 119, down
    // to its last pixel.
    MoveToEx(dc, cell.right - 1, cell.top, nullptr);
    LineTo(dc, cell.right - 1, cell.bottom);
    MoveToEx(dc, cell.left, cell.bottom - 1, nullptr);
    LineTo(dc, cell.right, cell.bottom - 1);
    // Restoring takes the pen out of the context, which must happen before the pen can be deleted.
    RestoreDC(dc, saved);
    DeleteObject(grid);
    return CDRF_SKIPDEFAULT;
}

// A click below the last row, or Ctrl with a click or the space bar, would leave no row
// selected: the list always has one current row.
LRESULT TValueListEditor::keepingACurrentRow(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    // Read before the default handling, which may clear the selection: if row 4 was current and
    // none is afterwards, item 3 is selected again. A row of 0 before leaves nothing to restore.
    const int row = Row();
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (Row() == 0 && row > 0) {
        setItemState(handle_, row - 1, LVIS_SELECTED | LVIS_FOCUSED);
    }
    return result;
}

void TValueListEditor::copyCode() const {
    const std::wstring code = widen(phonatlas::texts::codeToCopy(Strings(), Row()));
    // The code is looked up before the clipboard is opened, so a row without one leaves the
    // clipboard's contents alone.
    if (code.empty() || !OpenClipboard(handle_)) {
        return;
    }
    EmptyClipboard();
    // CF_UNICODETEXT ends with a null character, which is counted in: 4 characters take 10 bytes.
    const std::size_t bytes = (code.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void *target = GlobalLock(memory)) {
            std::memcpy(target, code.c_str(), bytes);
            GlobalUnlock(memory);
            // The clipboard owns the memory once it has taken it.
            if (!SetClipboardData(CF_UNICODETEXT, memory)) {
                GlobalFree(memory);
            }
        } else {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}

const SUBCLASSPROC TValueListEditor::listProc =
    guardedSubclassProc<TValueListEditor, &TValueListEditor::handleListMessage>;

LRESULT TValueListEditor::handleListMessage(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    switch (message) {
    case WM_CHAR:
        // Typing in the list neither searches nor changes anything. Alt with a key (WM_SYSCHAR)
        // goes on to the window, so that Alt+Space opens its system menu from here too.
        return 0;
    case WM_NCLBUTTONDOWN:
        // A press on a scroll bar (arrow, page area or box) gives the list the focus, as a click
        // on a row does.
        if (wParam == HTVSCROLL || wParam == HTHSCROLL) {
            SetFocus(window);
        }
        break;
    case WM_MOUSEWHEEL:
        // The wheel moves the current row; the list's own scrolling is left out by not passing the
        // message on.
        turnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_KEYDOWN:
        // A negative key state means that the key is down. Alt must be up, which also rules out
        // AltGr, as it counts as Ctrl with Alt.
        if (GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 &&
            (wParam == 'C' || wParam == VK_INSERT)) {
            copyCode();
            return 0;
        }
        return keepingACurrentRow(window, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        return keepingACurrentRow(window, message, wParam, lParam);
    case WM_SIZE: {
        // The list handles its new size first, so that the rule measures the resulting client
        // area.
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        applyColumnWidthRule();
        return result;
    }
    case WM_NOTIFY: {
        auto &notice = *reinterpret_cast<NMHDR *>(lParam);
        if (notice.hwndFrom == header_) {
            switch (notice.code) {
            case NM_CUSTOMDRAW:
                return drawTitleRow(*reinterpret_cast<NMCUSTOMDRAW *>(lParam));
            case HDN_DIVIDERDBLCLICKW:
            case HDN_DIVIDERDBLCLICKA:
                // The title row only lets the user drag: no fitting a column to its contents.
                return 0;
            case HDN_ITEMCHANGEDW:
            case HDN_ITEMCHANGEDA: {
                // The list has to take in the header's change before the rule reads the column
                // widths.
                const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
                applyColumnWidthRule();
                return result;
            }
            default:
                break;
            }
        }
        break;
    }
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

const SUBCLASSPROC TValueListEditor::headerProc =
    guardedSubclassProc<TValueListEditor, &TValueListEditor::handleHeaderMessage>;

LRESULT TValueListEditor::handleHeaderMessage(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    // The default handling fills in the layout that is then adjusted: with y at 0 and a height of
    // 18, the header becomes 18 high and the area left for the rows starts at 18.
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == HDM_LAYOUT && result) {
        // The title row is as high as every other row.
        auto &layout = *reinterpret_cast<HDLAYOUT *>(lParam);
        layout.pwpos->cy = itemHeight();
        layout.prc->top = layout.pwpos->y + itemHeight();
    }
    return result;
}
