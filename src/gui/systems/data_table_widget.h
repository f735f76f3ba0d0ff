// A read-only grid of one of the core's result tables, columns headed by
// caption and unit, cells as the core formats them.
#pragma once

#include <QTableWidget>

#include "systems/result_tables.h"

namespace gui {

class DataTableWidget : public QTableWidget {
    Q_OBJECT
public:
    DataTableWidget(const char* name, QWidget* parent);
    void show(const qinglan::DataTable& table);
};

}  // namespace gui
