/*
 * Serves the directory's strings to a Qt view as a read-only table. Each string is stored whole,
 * and data() splits it and converts the wanted half to UTF-8 whenever a cell is drawn.
 */
#include "value_list_model.h"

#include "dialing_codes.h"
#include "windows1252.h"

void ValueListModel::addString(std::string_view text) {
    // The count before the append is the new row's index. The append must stay between the begin
    // and end calls, or attached views lose track of the rows.
    const int row = stringCount();
    beginInsertRows({}, row, row);
    strings_.emplace_back(text);
    endInsertRows();
}

int ValueListModel::rowCount(const QModelIndex &parent) const {
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : stringCount();
}

int ValueListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant ValueListModel::data(const QModelIndex &index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const std::string_view text = string(index.row());
    const auto cell =
        index.column() == 0 ? phonatlas::entryName(text) : phonatlas::entryValue(text);
    return QString::fromStdString(phonatlas::windows1252ToUtf8(cell));
}

QVariant ValueListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return {};
    }
    switch (section) {
    case 0:
        return tr("Country Name");
    case 1:
        return tr("Dialing Code");
    default:
        return {};
    }
}

Qt::ItemFlags ValueListModel::flags(const QModelIndex &index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
