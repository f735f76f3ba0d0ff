// The rows of a table shown in a grid through the core's column
// descriptions: captions, cell texts in their formats, alignments. An edit
// of an editable column goes through the table's own core operation, and the
// grid then shows the rows as stored, the refused edit gone.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QAbstractTableModel>

#include "store/table.h"
#include "store/table_columns.h"

namespace gui {

class TableRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using ReadRows = std::function<std::vector<qinglan::Row>()>;
    // Stores the text typed into a cell of the row with this rowid; reports what it refuses.
    using WriteCell = std::function<void(int64_t rowid, const qinglan::TableColumn& column, const std::string& typed)>;

    // A grid without editing shows the rows it is given; with `write`, the
    // editable columns take edits and `read` gives the rows after each one.
    TableRowsModel(std::vector<qinglan::TableColumn> columns, QObject* parent, WriteCell write = {},
                   ReadRows read = {});

    const std::vector<qinglan::TableColumn>& columns() const { return columns_; }
    void setRows(std::vector<qinglan::Row> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    std::vector<qinglan::TableColumn> columns_;
    std::vector<qinglan::Row> rows_;
    WriteCell write_;
    ReadRows read_;
};

}  // namespace gui
