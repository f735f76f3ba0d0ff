// A grid on the rows of a table: one line of text per row, and after every
// change of the rows each column at its own width in characters, or as
// wide as its contents.
#pragma once

#include <QTableView>

#include "widgets/table_rows_model.h"

namespace gui {

class TableGrid : public QTableView {
    Q_OBJECT
public:
    TableGrid(TableRowsModel* model, const char* name, QWidget* parent);

    TableRowsModel* rows() const { return model_; }

private:
    void fitColumns();

    TableRowsModel* model_;
};

}  // namespace gui
