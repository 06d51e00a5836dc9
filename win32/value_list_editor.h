// SPDX-License-Identifier: MIT
#pragma once

#include "common/search.h"
#include "row_announcer.h"
#include "tcontrol.h"

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The directory list: a native report-view list (SysListView32), so that screen readers and
// automation read its rows and follow its selection. Row 0 is the title row (the list's header);
// string i is shown in row i + 1, its name in the first column and its value in the second.
class TValueListEditor : public TControl {
public:
    static constexpr ControlKind kind = ControlKind::valueList;

    // Appends the Windows-1252 strings; each is shown as its name and value, converted once.
    void AddStrings(std::span<const std::string_view> strings);
    // The list's own copies, in row order.
    std::span<const std::string_view> Strings() const { return entries_.entries(); }
    const phonatlas::EntryStore &entries() const { return entries_; }

    int RowCount() const { return static_cast<int>(entries_.size()) + 1; }
    int Row() const; // the current row
    // Makes `row` current and scrolls it whole into view by the least movement; nothing happens
    // when it already is the current row. While the list lacks the keyboard focus, screen readers
    // are told the new row, as they follow the list's own selection only where they are.
    void SelectRow(int row);

    ~TValueListEditor() override;
    // Takes over the created list view: its columns, with the name column as wide as designed.
    void attach(HWND handle, const phonatlas::form::Control &control) override;
    // The list's part of the form's drawing and notifications: the rows' height and drawing,
    // and the cells' texts, which the list asks for when someone reads them (a screen reader,
    // automation), as it holds no texts of its own.
    std::optional<LRESULT> notified(UINT message, WPARAM wParam, LPARAM lParam) override;
    int itemHeight() const; // a row with the grid line below it
    // The rows' height and the name column's width follow the scale; the value column follows
    // the column width rule.
    void changeScale(const phonatlas::layout::Scale &scale, int pixelsPerInch) override;
    // The list view keeps its own copy of the system's colours, which its grid lines are drawn
    // in, until it hears of a change, and the background colour it was made with until it is
    // given another.
    void changeColours() override;

private:
    // The column width rule (common/geometry.h), run after every change of a column's width and
    // of the client area.
    void applyColumnWidthRule();
    static const SUBCLASSPROC listProc;
    static const SUBCLASSPROC headerProc;
    LRESULT handleListMessage(HWND, UINT, WPARAM, LPARAM);
    LRESULT handleHeaderMessage(HWND, UINT, WPARAM, LPARAM);
    LRESULT drawTitleRow(NMCUSTOMDRAW &draw) const;
    void drawItem(const DRAWITEMSTRUCT &item) const;
    void giveDisplayInfo(NMLVDISPINFOW &request) const;
    LRESULT keepingACurrentRow(HWND, UINT, WPARAM, LPARAM);
    void turnWheel(int delta);
    // Ctrl+C and Ctrl+Insert: the current row's dialing code onto the clipboard.
    void copyCode() const;

    HWND header_ = nullptr;
    int rowHeight_ = phonatlas::layout::rowHeight; // pixels, grid line excluded
    phonatlas::EntryStore entries_;
    std::vector<std::wstring> names_;
    std::vector<std::wstring> values_;
    phonatlas::WheelRows wheel_;
    RowAnnouncer announcer_;
    bool applyingRule_ = false;
    // The column widths as the rule last left them, for drawing the rows: asking the list for
    // them once per row cost a third of a repaint under Wine.
    std::array<int, 2> columnWidths_{};
};
