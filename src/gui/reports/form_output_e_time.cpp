// Form_Output_E_time: the hourly cooling loads of the rooms as a spreadsheet.
#include <QCheckBox>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "reports/cooling_spreadsheets.h"
#include "reports/output_dialog.h"

namespace gui {

namespace {

// Writes the hourly cooling loads of the chosen rooms to a spreadsheet, with the fresh air load
// included if its box is ticked. Range, order and file name come from the base dialog through
// request().
class Form_Output_E_time : public OutputDialog {
public:
    explicit Form_Output_E_time(QWidget* parent)
        : OutputDialog({QStringLiteral("输出逐时负荷到Excel表"), QStringLiteral(" 输出空调负荷计算结果到Excel表"), 31, 45},
                       OutputFile::Sheet, QStringLiteral("逐时冷负荷.xlsx"), parent) {
        CheckBox_fresh = new QCheckBox(QStringLiteral("输出数据中包括新风负荷"), this);
        CheckBox_fresh->setObjectName(QStringLiteral("CheckBox_fresh"));
        arrange({CheckBox_fresh}, {button(QStringLiteral("查看结果表(&L)"), "Button_View", &OutputDialog::view),
                                   button(QStringLiteral("输出到Excel表(&E)"), "Button_Output", [this] { write(); }),
                                   button(QStringLiteral("退出(&X)"), "Button_Quit", [this] { leave(); }),
                                   button(QStringLiteral("帮助(&H)"), "Button_Help", &OutputDialog::openHelp)});
    }

private:
    void write() {
        // The result of told is not needed: a sheet is not opened after writing, and the user
        // opens it with the view button.
        told(qinglan::writeHourlySheet(AppContext::instance().project, request(), CheckBox_fresh->isChecked(), reporter_));
    }

    QCheckBox* CheckBox_fresh;
};

// The name given here is the key under which the form registry finds this dialog.
RegisterForm reg("Form_Output_E_time", [](QWidget* p) { return new Form_Output_E_time(p); });

}  // namespace

}  // namespace gui
