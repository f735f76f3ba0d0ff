/*
 * Presents stored rows as a flat, read-only or editable table. Texts are made from the row and its
 * column description whenever the view asks, so only the rows themselves are held. An edit runs
 * from setData() to write_, then read_ fetches the rows anew and setRows() tells the views.
 */
#include "widgets/table_rows_model.h"

namespace gui {

namespace {

Qt::Alignment cellAlignment(qinglan::CellAlignment alignment) {
    switch (alignment) {
        case qinglan::CellAlignment::Centre: return Qt::AlignCenter;
        case qinglan::CellAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
        case qinglan::CellAlignment::Left: break;
    }
    // Reached for Left, and for any value outside the enumeration.
    return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

TableRowsModel::TableRowsModel(std::vector<qinglan::TableColumn> columns, QObject* parent, WriteCell write,
                               ReadRows read)
    : QAbstractTableModel(parent), columns_(std::move(columns)), write_(std::move(write)), read_(std::move(read)) {}

// The same number of rows keeps the grid's current cell and selection.
void TableRowsModel::setRows(std::vector<qinglan::Row> rows) {
    if (rows.size() == rows_.size()) {
        rows_ = std::move(rows);
        // With no rows before or after there is no last cell to name, so nothing is emitted.
        if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    // A different count goes through a full reset, after which views drop their current cell and
    // selection.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int TableRowsModel::rowCount(const QModelIndex& parent) const {
    // A table has no children: only the invalid root index has rows, and the same holds for
    // columns.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TableRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TableRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto& column = columns_[static_cast<size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole:
        // The editor opens with the same formatted text that the cell displays.
        case Qt::EditRole:
            return QString::fromStdString(qinglan::cellText(rows_[static_cast<size_t>(index.row())], column));
        case Qt::TextAlignmentRole: return static_cast<int>(cellAlignment(column.alignment));
        default: return {};
    }
}

QVariant TableRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers keep Qt's default, the row number counted from 1.
    if (orientation == Qt::Vertical) return QAbstractTableModel::headerData(section, orientation, role);
    const auto& column = columns_[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole) return QString::fromUtf8(column.caption);
    // Only centred columns get a centred caption; a right-aligned column of numbers still has its
    // caption at the left.
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(column.alignment == qinglan::CellAlignment::Centre ? Qt::Alignment(Qt::AlignCenter)
                                                                                   : Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags TableRowsModel::flags(const QModelIndex& index) const {
    auto flags = QAbstractTableModel::flags(index);
    // Without a write function no column is editable, whatever its description says.
    if (index.isValid() && write_ && columns_[static_cast<size_t>(index.column())].editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TableRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    // The row is identified by its rowid, not by its place in the grid, so the edit reaches the
    // right record whatever order the rows are in.
    write_(rows_[static_cast<size_t>(index.row())].rowid, columns_[static_cast<size_t>(index.column())],
           value.toString().toStdString());
    // Read back after every edit, stored or refused, since write_ returns no result. A model given
    // write_ therefore needs read_ as well: calling an empty std::function throws.
    setRows(read_());
    return true;
}

}  // namespace gui
