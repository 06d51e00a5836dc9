// SPDX-License-Identifier: MIT
#include "grid_painting.h"

#include "common/geometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

void drawCellText(QPainter &painter, const QRect &cell, const QString &text) {
    using phonatlas::layout::cellTextMargin;
    painter.drawText(cell.adjusted(cellTextMargin, cellTextMargin, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette &palette = option.palette;
    painter->save();
    painter->fillRect(option.rect, selected ? palette.color(QPalette::Active, QPalette::Highlight)
                                            : palette.color(QPalette::Active, QPalette::Base));
    painter->setPen(selected ? palette.color(QPalette::Active, QPalette::HighlightedText)
                             : palette.color(QPalette::Active, QPalette::Text));
    painter->setFont(option.font);
    drawCellText(*painter, option.rect, index.data().toString());
    painter->restore();
}

TitleHeader::TitleHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    setSectionResizeMode(QHeaderView::Interactive);
    setMinimumSectionSize(1);
    setFocusPolicy(Qt::NoFocus);
}

void TitleHeader::setHeight(int height) {
    height_ = height;
    updateGeometry();
}

QSize TitleHeader::sizeHint() const {
    // The height is the title row's own; Qt's hint would measure every title in a bold font
    // that is never drawn, for a width the list does not use.
    return {length(), height_};
}

void TitleHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const {
    QStyleOptionViewItem option;
    option.initFrom(parentWidget());
    const QColor grid = QColor::fromRgba(static_cast<QRgb>(
        style()->styleHint(QStyle::SH_Table_GridLineColor, &option, parentWidget())));
    const QRect cell = rect.adjusted(0, 0, -1, -1);
    painter->save();
    painter->fillRect(cell, palette().color(QPalette::Active, QPalette::Button));
    painter->setPen(grid);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setPen(palette().color(QPalette::Active, QPalette::ButtonText));
    painter->setClipRect(cell);
    drawCellText(*painter, cell,
                 model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString());
    painter->restore();
}

// A double click on a column boundary would fit the column to its contents: the title row only
// lets the user drag.
void TitleHeader::mouseDoubleClickEvent(QMouseEvent *event) {
    event->accept();
}
