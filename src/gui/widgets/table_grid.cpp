/*
 * Shows a TableRowsModel and sets the column widths again whenever its rows change.
 */
#include "widgets/table_grid.h"

#include <QHeaderView>

namespace gui {

TableGrid::TableGrid(TableRowsModel* model, const char* name, QWidget* parent) : QTableView(parent), model_(model) {
    setObjectName(QLatin1String(name));
    setModel(model);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // One height for every row, so that showing many rows measures none of them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The model resets when the number of rows changes and otherwise emits dataChanged, so both
    // signals are needed to catch every setRows().
    connect(model, &QAbstractItemModel::modelReset, this, &TableGrid::fitColumns);
    connect(model, &QAbstractItemModel::dataChanged, this, &TableGrid::fitColumns);
    fitColumns();
}

void TableGrid::fitColumns() {
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const auto& columns = model_->columns();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        // Digits set the scale: a width of 10 with digits 7 pixels wide gives 10 * 7 + 12 = 82
        // pixels. A width of zero or less means fitting the contents.
        if (columns[c].width > 0) setColumnWidth(c, columns[c].width * charWidth + 12);
        else resizeColumnToContents(c);
    }
}

}  // namespace gui
