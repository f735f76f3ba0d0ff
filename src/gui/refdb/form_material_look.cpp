/*
 * Shows the materials in a read-only grid and hands one row's name and conductivity to the caller.
 * reload() drops the previous pick and refills the grid from the materials file, and the arrow
 * buttons move the selected row through moveTo(). onSelect() stores the pick before it closes the
 * dialog, so a caller runs the dialog first and reads picked() afterwards. The editor of the
 * materials library can be opened from here, after which the grid is read again.
 */
#include "refdb/form_material_look.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/named_button.h"
#include "base/numbers.h"
#include "refdb/materials/materials.h"
#include "store/catalogue.h"

namespace gui {

namespace {

RegisterForm reg("Form_material_Look", [](QWidget* p) { return new Form_material_Look(p); });

// One grid column: the field read from a material row, its heading, and how its value is turned
// into text.
struct Column {
    const char* field;
    const char* caption;
    int decimals;  // -1: text
};
// The order matters: onSelect() reads the name from column 0 and the conductivity from column 2 by
// number.
const Column columns[] = {{"Name", "材料名称", -1}, {"Ruo", " 干密度", 0}, {"K", "导热系数", 2}, {"C", " 比热容", 2}};

}  // namespace

Form_material_Look::Form_material_Look(QWidget* parent)
    : QinglanDialog({QStringLiteral("建筑材料热物理性能参数查询"), QStringLiteral(" 查询建筑材料热物理性能参数"), 35, 35},
                    parent) {
    setModal(true);
    Grid_material = new QTableWidget(0, static_cast<int>(std::size(columns)), this);
    Grid_material->setObjectName(QStringLiteral("Grid_material"));
    QStringList captions;
    for (const auto& c : columns) captions << QString::fromUtf8(c.caption);
    Grid_material->setHorizontalHeaderLabels(captions);
    Grid_material->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid_material->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid_material->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid_material->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Grid_material->verticalHeader()->setDefaultSectionSize(24);
    Grid_material->setMinimumSize(560, 320);

    auto* navigator = new QHBoxLayout;
    const std::pair<const char*, const char*> steps[] = {
        {"|◀", "Button_First"}, {"◀", "Button_Prior"}, {"▶", "Button_Next"}, {"▶|", "Button_Last"}};
    for (const auto& [caption, name] : steps) {
        auto* b = namedButton(QString::fromUtf8(caption), name, this, false);
        b->setFixedWidth(36);
        navigator->addWidget(b);
        // The button name is held as a std::string so that == compares the characters, not two
        // pointers.
        connect(b, &QPushButton::clicked, this, [this, step = std::string(name)] {
            // With no current row, currentRow() is -1, so both Prior and Next land on row 0. In an
            // empty grid last is -1, and moveTo() ignores that.
            const int last = Grid_material->rowCount() - 1, current = Grid_material->currentRow();
            if (step == "Button_First") moveTo(0);
            if (step == "Button_Prior") moveTo(std::max(current - 1, 0));
            if (step == "Button_Next") moveTo(std::min(current + 1, last));
            if (step == "Button_Last") moveTo(last);
        });
    }
    navigator->addStretch();

    auto* select = namedButton(QStringLiteral("选取(&S)"), "Button_Select", this, false);
    auto* quit = namedButton(QStringLiteral("退出(&Q)"), "Button_Quit", this, false);
    auto* edit = namedButton(QStringLiteral("编辑建筑材料库(&E)"), "Button_EditLib", this, false);
    for (auto* b : {select, quit, edit}) navigator->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid_material);
    layout->addLayout(navigator);

    connect(select, &QPushButton::clicked, this, &Form_material_Look::onSelect);
    connect(quit, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
    connect(edit, &QPushButton::clicked, this, [this] {
        // exec() returns only when the editor closes, so the reload() below sees the changes made
        // there. It also empties picked_.
        if (auto* editor = qobject_cast<QDialog*>(formInstance(QStringLiteral("Form_K_material")))) editor->exec();
        AppContext::instance().setStatus(info().status);  // back in the picker
        reload();
    });
}

void Form_material_Look::reload() {
    picked_.reset();
    const auto rows = qinglan::materialRows(AppContext::instance().project.data(qinglan::files::materials));
    Grid_material->clearContents();
    Grid_material->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(std::size(columns)); ++c) {
            const auto& column = columns[c];
            const auto& row = rows[static_cast<size_t>(r)];
            // An empty numeric field keeps its stored text, so an unknown density stays blank and
            // is not formatted as a number.
            std::string text = column.decimals < 0 || row.isEmpty(column.field)
                                   ? row.text(column.field)
                                   : qinglan::formatFixed(row.real(column.field), column.decimals);
            auto* item = new QTableWidgetItem(QString::fromStdString(text));
            if (column.decimals >= 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The cell shows K rounded to two decimals, so the stored text travels along as user
            // data. A stored 0.814 appears as 0.81 but is still picked as 0.814.
            if (column.field == std::string("K")) item->setData(Qt::UserRole, QString::fromStdString(row.text("K")));
            Grid_material->setItem(r, c, item);
        }
    }
    Grid_material->resizeColumnsToContents();
    Grid_material->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

// selectRow() also makes the row current, which is what the next Prior or Next step counts from.
void Form_material_Look::moveTo(int row) {
    if (row >= 0) Grid_material->selectRow(row);
}

void Form_material_Look::onSelect() {
    const auto selected = Grid_material->selectionModel()->selectedRows();
    if (!selected.isEmpty()) {
        // Several rows can be selected and their order in the list is not the grid order, so the
        // topmost wins: rows 5, 2 and 7 give 2.
        int first = selected.front().row();
        for (const auto& index : selected) first = std::min(first, index.row());
        picked_ = PickedMaterial{Grid_material->item(first, 0)->text().toStdString(),
                                 Grid_material->item(first, 2)->data(Qt::UserRole).toString().toStdString()};
    }
    // The dialog is accepted even when no row was selected; a caller has to test picked(), not the
    // dialog result.
    leave(QDialog::Accepted);
}

}  // namespace gui
