// SPDX-License-Identifier: MIT
#include "value_list_model.h"

#include "qt_text.h"

#include "common/texts.h"

#include "directory/dialing_codes.h"
#include "directory/windows1252.h"

// Serves the directory's entries to Qt's views as a two-column table that only grows. New strings
// enter entries_ between the begin and end calls, so that the views see the rows appear in step
// with the row count. data() splits an entry into name and value and converts it from Windows-1252
// at each request.
void ValueListModel::addStrings(std::span<const std::string_view> texts) {
    if (texts.empty()) {
        // beginInsertRows needs a last row no smaller than the first, which an empty batch cannot
        // give.
        return;
    }
    // One insertion for them all: the views do their bookkeeping once, not once per row.
    const int first = stringCount();
    // The last row is inclusive: 3 strings added to 5 become rows 5 to 7.
    beginInsertRows({}, first, first + static_cast<int>(texts.size()) - 1);
    entries_.add(texts);
    endInsertRows();
}

int ValueListModel::rowCount(const QModelIndex &parent) const {
    // A valid parent is a cell, and cells have no rows beneath them.
    return parent.isValid() ? 0 : stringCount();
}

int ValueListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant ValueListModel::data(const QModelIndex &index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const auto cell =
        index.column() == 0 ? phonatlas::entryName(string(index.row())) : value(index.row());
    return QString::fromStdString(phonatlas::windows1252ToUtf8(cell));
}

QVariant ValueListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return {};
    }
    switch (section) {
    case 0:
        return qtText(phonatlas::texts::nameTitle);
    case 1:
        return qtText(phonatlas::texts::valueTitle);
    default:
        return {};
    }
}

Qt::ItemFlags ValueListModel::flags(const QModelIndex &index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
