#pragma once

#include <QAbstractTableModel>

#include <string>
#include <string_view>
#include <vector>

// The directory list's strings, kept exactly as they were added (Windows-1252), one row each,
// shown as two columns: the text before the first '=' and the text after it.
class ValueListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void addString(std::string_view text);
    int stringCount() const { return static_cast<int>(strings_.size()); }
    std::string_view string(int index) const { return strings_.at(static_cast<size_t>(index)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::vector<std::string> strings_;
};
