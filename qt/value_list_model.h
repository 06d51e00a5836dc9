// SPDX-License-Identifier: MIT
#pragma once

#include "common/search.h"

#include <QAbstractTableModel>

#include <span>
#include <string_view>

// The directory list's entries (common/search.h), one row each, shown as two columns: the
// text before the first '=' and the text after it.
class ValueListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void addStrings(std::span<const std::string_view> texts);
    const phonatlas::EntryStore &entries() const { return entries_; }
    int stringCount() const { return static_cast<int>(entries_.size()); }
    std::string_view string(int index) const { return entries_.entry(checked(index)); }
    // Every string in order, side by side, for a search to scan.
    std::span<const std::string_view> strings() const { return entries_.entries(); }
    std::string_view value(int index) const { return entries_.value(checked(index)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::size_t checked(int index) const {
        Q_ASSERT(index >= 0 && index < stringCount());
        return static_cast<std::size_t>(index);
    }

    phonatlas::EntryStore entries_;
};
