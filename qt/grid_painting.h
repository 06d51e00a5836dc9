// SPDX-License-Identifier: MIT
#pragma once

#include <QHeaderView>
#include <QStyledItemDelegate>

// Text in a grid cell sits layout::cellTextMargin pixels right of and below the cell's top-left
// corner, on one line, cut off at the cell's edge: no ellipsis, and a TAB is not expanded.

// Draws a data cell: background in the window colour, or both cells of the selected row in the
// active highlight colours whether or not the list has the focus.
class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

// The title row: flat cells in the button-face colour with plain text and one-pixel grid lines.
// It never sorts or selects; only the boundary after a column can be dragged.
class TitleHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit TitleHeader(QWidget *parent);

    void setHeight(int height);
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int height_ = 0;
};
