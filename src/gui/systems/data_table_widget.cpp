/*
 * Refills a table grid from a result table, which sets its size, headers and cell texts anew on
 * each call.
 */
#include "systems/data_table_widget.h"

#include <QHeaderView>

namespace gui {

DataTableWidget::DataTableWidget(const char* name, QWidget* parent) : QTableWidget(parent) {
    setObjectName(QString::fromUtf8(name));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->hide();
}

// This overload hides QWidget::show(). No row may have more cells than there are columns, since
// the cell index also picks the column.
void DataTableWidget::show(const qinglan::DataTable& t) {
    clear();
    setColumnCount(static_cast<int>(t.columns.size()));
    setRowCount(static_cast<int>(t.rows.size()));
    QStringList headers;
    for (const auto& c : t.columns)
        headers << QString::fromStdString(c.unit.empty() ? c.caption : c.caption + "\n(" + c.unit + ")");
    setHorizontalHeaderLabels(headers);
    for (size_t r = 0; r < t.rows.size(); ++r)
        for (size_t c = 0; c < t.rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(qinglan::cellText(t.rows[r][c], t.columns[c])));
            // Columns with decimals of 0 or more are right-aligned so their digits line up; a
            // negative value keeps the default alignment.
            if (t.columns[c].decimals >= 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    resizeColumnsToContents();
}

}  // namespace gui
