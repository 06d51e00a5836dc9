#pragma once

#include <QAbstractTableModel>

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The directory list's strings, kept exactly as they were added (Windows-1252), one row each,
// shown as two columns: the text before the first '=' and the text after it.
class ValueListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void addStrings(std::span<const std::string_view> texts);
    int stringCount() const { return static_cast<int>(strings_.size()); }
    std::string_view string(int index) const { return views_[checked(index)]; }
    // Every string in order, side by side, for a search to scan.
    std::span<const std::string_view> strings() const { return views_; }
    // The text after the string's first '=', or the whole string when it holds none; found once,
    // when the string is added.
    std::string_view value(int index) const {
        return string(index).substr(valueStarts_[checked(index)]);
    }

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

    std::vector<std::string> strings_;
    std::vector<std::string_view> views_; // over strings_, rebuilt whenever strings are added
    std::vector<std::size_t> valueStarts_;
};
