// SPDX-License-Identifier: MIT
#include "value_list_editor.h"

#include "grid_painting.h"
#include "row_announcer.h"

#include "common/geometry.h"
#include "common/texts.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

TValueListEditor::TValueListEditor(QWidget *parent)
    : QTableView(parent), titleRow_(new TitleHeader(this)) {
    setHorizontalHeader(titleRow_);
    setModel(&model_);
    setItemDelegate(new CellDelegate(this));

    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    setDefaultRowHeight(defaultRowHeight);

    titleRow_->resizeSection(0, defaultNameColumnWidth + gridLineWidth);
    connect(titleRow_, &QHeaderView::sectionResized, this, &TValueListEditor::applyColumnWidthRule);

    // A press on a scroll bar gives the list the focus, as a click on a row does, and the wheel
    // turned over a scroll bar moves the current row, as it does over the rows.
    verticalScrollBar()->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
}

// A section's width includes the grid line after it.
void TValueListEditor::applyColumnWidthRule() {
    if (!isVisible()) {
        return;
    }
    // A width set here makes the columns fill the client width, so it does not come back here.
    if (const auto width =
            phonatlas::layout::valueColumnWidth(viewport()->width(), colWidth(0), colWidth(1))) {
        titleRow_->resizeSection(1, *width + gridLineWidth);
    }
}

void TValueListEditor::showEvent(QShowEvent *event) {
    QTableView::showEvent(event);
    applyColumnWidthRule();
}

bool TValueListEditor::viewportEvent(QEvent *event) {
    const bool handled = QTableView::viewportEvent(event);
    if (event->type() == QEvent::Resize) {
        applyColumnWidthRule();
    }
    return handled;
}

void TValueListEditor::setDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height + gridLineWidth);
    titleRow_->setHeight(height + gridLineWidth);
}

void TValueListEditor::changeScale(const phonatlas::layout::Scale &scale, int) {
    setDefaultRowHeight(scale(defaultRowHeight));
    titleRow_->resizeSection(0, scale(colWidth(0)) + gridLineWidth);
}

void TValueListEditor::AddStrings(std::span<const std::string_view> texts) {
    const bool wasEmpty = model_.stringCount() == 0;
    model_.addStrings(texts);
    if (wasEmpty && model_.stringCount() > 0) {
        SelectRow(1);
    }
}

int TValueListEditor::Row() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

int TValueListEditor::colWidth(int column) const {
    return columnWidth(column) - gridLineWidth;
}

int TValueListEditor::RowCount() const {
    return model_.stringCount() + 1;
}

void TValueListEditor::SelectRow(int row) {
    if (row == Row()) {
        return;
    }
    const QModelIndex index = model_.index(row - 1, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index, EnsureVisible);
}

// Typing while the list has the focus changes nothing.
void TValueListEditor::keyboardSearch(const QString &) {}

QModelIndex TValueListEditor::moveCursor(CursorAction cursorAction,
                                         Qt::KeyboardModifiers modifiers) {
    switch (cursorAction) {
    case MoveHome:
        return model_.index(0, 0);
    case MoveEnd:
        return model_.index(model_.rowCount() - 1, 0);
    case MoveLeft:
    case MoveRight:
    case MoveNext:
    case MovePrevious:
        return currentIndex(); // the selection is a whole row: sideways there is nowhere to go
    default:
        return QTableView::moveCursor(cursorAction, modifiers).siblingAtColumn(0);
    }
}

// Exactly one whole row is selected at any time: Ctrl or Shift never add, extend or clear.
QItemSelectionModel::SelectionFlags TValueListEditor::selectionCommand(const QModelIndex &index,
                                                                       const QEvent *) const {
    return index.isValid() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                           : QItemSelectionModel::NoUpdate;
}

// Copy (Ctrl+C, Ctrl+Insert) puts the current row's dialing code on the clipboard, where the
// table view would copy the current cell, the country's name.
void TValueListEditor::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Copy)) {
        if (const std::string code = phonatlas::texts::codeToCopy(Strings(), Row());
            !code.empty()) {
            QGuiApplication::clipboard()->setText(QString::fromStdString(code));
        }
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// The wheel moves the current row (common/search.h), where the table view would scroll.
void TValueListEditor::wheelEvent(QWheelEvent *event) {
    SelectRow(wheel_.turn(event->angleDelta().y(), Row(), RowCount() - 1));
    event->accept();
}

QRect TValueListEditor::currentRowRect() const {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return {};
    }
    return visualRect(current.siblingAtColumn(0)).united(visualRect(current.siblingAtColumn(1)));
}

void TValueListEditor::paintEvent(QPaintEvent *event) {
    QTableView::paintEvent(event);
    // While the list has the focus, a dotted rectangle surrounds the whole current row.
    const QRect row = currentRowRect();
    if (hasFocus() && row.isValid()) {
        QPainter painter(viewport());
        QPen pen(palette().color(QPalette::Active, QPalette::HighlightedText));
        pen.setCosmetic(true);
        pen.setDashPattern({1, 1});
        painter.setPen(pen);
        painter.drawRect(row.adjusted(0, 0, -1, -1));
    }
}

// Qt's table view tells screen readers that the new current cell has the keyboard focus even
// while the keyboard is in the search box, and a screen reader then follows it into the list at
// every key typed. While the list does not have the focus, the new row is announced instead.
void TValueListEditor::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    if (hasFocus() || !current.isValid()) {
        QTableView::currentChanged(current, previous);
        return;
    }
    QAbstractItemView::currentChanged(current, previous);
    if (!QAccessible::isActive() || !isVisible()) {
        return;
    }
    if (!announcer_) {
        announcer_ = new RowAnnouncer(window());
    }
    announcer_->announce(
        QString::fromStdString(phonatlas::texts::rowAnnouncement(model_.string(current.row()))));
}

void TValueListEditor::focusInEvent(QFocusEvent *event) {
    QTableView::focusInEvent(event);
    viewport()->update(currentRowRect());
}

void TValueListEditor::focusOutEvent(QFocusEvent *event) {
    QTableView::focusOutEvent(event);
    viewport()->update(currentRowRect());
}

bool TValueListEditor::eventFilter(QObject *watched, QEvent *event) {
    if (watched == verticalScrollBar() || watched == horizontalScrollBar()) {
        if (event->type() == QEvent::MouseButtonPress) {
            setFocus(Qt::MouseFocusReason);
        } else if (event->type() == QEvent::Wheel) {
            wheelEvent(static_cast<QWheelEvent *>(event));
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}
