// SPDX-License-Identifier: MIT
#pragma once

#include "scalable_control.h"
#include "value_list_model.h"

#include "common/geometry.h"
#include "common/search.h"

#include <QTableView>

#include <span>
#include <string_view>

class RowAnnouncer;
class TitleHeader;

// The directory list: a title row ("Country Name", "Dialing Code") that stays put above rows of
// name and value, filled once and never edited. One whole row is always current; the keys, the
// mouse wheel and clicks move it, always scrolled whole into view, while the scroll bar moves
// the view alone. The value column always fills the rest of the client width.
class TValueListEditor : public QTableView, public ScalableControl {
    Q_OBJECT
public:
    static constexpr int defaultRowHeight = phonatlas::layout::rowHeight;
    static constexpr int gridLineWidth = phonatlas::layout::gridLineWidth;
    static constexpr int defaultNameColumnWidth = phonatlas::layout::nameColumnWidth;

    explicit TValueListEditor(QWidget *parent = nullptr);

    // Appends the strings in order, each kept exactly as given (Windows-1252); the first string
    // of an empty list becomes current.
    void AddStrings(std::span<const std::string_view> texts);
    // The list's own copies, in row order (string i on row i + 1), for the search to scan.
    std::span<const std::string_view> Strings() const { return model_.strings(); }
    const phonatlas::EntryStore &entries() const { return model_.entries(); }

    int RowCount() const;           // strings + 1 (row 0 is the title row)
    int Row() const;                // the current row; 0 while the list is empty
    int colWidth(int column) const; // without the grid line after it
    // Nothing happens when `row` is already current (no scrolling either); otherwise it becomes
    // current and the list scrolls by the least amount that shows it in full.
    void SelectRow(int row);

    void changeScale(const phonatlas::layout::Scale &scale, int pixelsPerInch) override;

protected:
    void keyboardSearch(const QString &search) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyColumnWidthRule();
    void setDefaultRowHeight(int height);
    QRect currentRowRect() const;

    ValueListModel model_;
    TitleHeader *titleRow_;
    phonatlas::WheelRows wheel_;
    RowAnnouncer *announcer_ = nullptr; // made when first needed, owned by the window
};
