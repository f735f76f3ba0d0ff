// Form_Output_E: the cooling room results as a spreadsheet of the ticked columns.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "reports/cooling_spreadsheets.h"
#include "reports/output_dialog.h"

namespace gui {

namespace {

// Writes the cooling room results to a spreadsheet holding the columns the user ticked. The check
// boxes are generated from coolingSheetColumns, so a column added there appears here without
// further change, and boxes_ pairs each box with the field name that write() passes to the core.
class Form_Output_E : public OutputDialog {
public:
    explicit Form_Output_E(QWidget* parent)
        : OutputDialog({QStringLiteral("输出空调负荷计算结果到Excel表"), QStringLiteral(" 输出空调负荷计算结果到Excel表"),
                        31, 44},
                       OutputFile::Sheet, QStringLiteral("冷负荷.xlsx"), parent) {
        auto* items = new QGroupBox(QStringLiteral("输出项目"), this);
        auto* grid = new QGridLayout(items);
        for (const auto& column : qinglan::coolingSheetColumns()) {
            auto* box = new QCheckBox(QString::fromUtf8(column.caption), items);
            box->setObjectName(QStringLiteral("CheckBox_") + QLatin1String(column.field));
            box->setChecked(true);
            // The size before the push is the index of this box, laid out three to a row: the
            // fifth box has i = 4 and lands in row 1, column 1, counting from 0.
            const int i = static_cast<int>(boxes_.size());
            grid->addWidget(box, i / 3, i % 3);
            boxes_.push_back({box, column.field});
        }
        arrange({items}, {button(QStringLiteral("查看结果表(&L)"), "Button_View", &OutputDialog::view),
                          button(QStringLiteral("输出到Excel表(&E)"), "Button_Output", [this] { write(); }),
                          button(QStringLiteral("退出(&X)"), "Button_Quit", [this] { leave(); }),
                          button(QStringLiteral("帮助(&H)"), "Button_Help", &OutputDialog::openHelp)});
    }

private:
    void write() {
        std::vector<std::string> fields;
        // Fields go out in the order of the boxes; with none ticked the list is empty and is still
        // handed to the core.
        for (const auto& [box, field] : boxes_)
            if (box->isChecked()) fields.emplace_back(field);
        told(qinglan::writeCoolingSheet(AppContext::instance().project, request(), fields, reporter_));
    }

    // The field names are held as bare pointers, so the strings behind coolingSheetColumns must
    // outlive the dialog.
    std::vector<std::pair<QCheckBox*, const char*>> boxes_;
};

RegisterForm reg("Form_Output_E", [](QWidget* p) { return new Form_Output_E(p); });

}  // namespace

}  // namespace gui
