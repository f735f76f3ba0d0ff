// The output dialogs of the two heat runs: Form_Output_H and Form_Output_HAC
// (text reports, 简明 or 完整), Form_Output_HE and Form_Output_HACE
// (spreadsheets of the ticked "输出项目").
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "reports/heat_report_columns.h"
#include "reports/heat_spreadsheet.h"
#include "reports/heat_text_report.h"
#include "reports/output_dialog.h"

namespace gui {

namespace {

using qinglan::HeatRunKind;

// Every kind other than SpaceHeating falls on the air-conditioning side, in the captions, file
// names and page numbers alike.
bool heating(HeatRunKind kind) { return kind == HeatRunKind::SpaceHeating; }

// The second text is the status line, the caption with a blank before it. Both kinds share F1 page
// 29, while their help pages differ, 50 against 47.
DialogInfo textInfo(HeatRunKind kind) {
    const QString caption = heating(kind) ? QStringLiteral("输出采暖负荷计算结果到文本文件")
                                          : QStringLiteral("输出空调热负荷计算结果到文本文件");
    return {caption, QLatin1Char(' ') + caption, 29, heating(kind) ? 50 : 47};
}

DialogInfo sheetInfo(HeatRunKind kind) {
    const QString caption = heating(kind) ? QStringLiteral("输出采暖负荷计算结果到Excel表")
                                          : QStringLiteral("输出空调热负荷计算结果到Excel表");
    return {caption, QLatin1Char(' ') + caption, 31, heating(kind) ? 51 : 48};
}

// One class serves both heat runs. The kind fixed at registration picks the texts in the
// constructor and the report in write(), so the two forms cannot drift apart in layout.
class HeatTextOutput : public OutputDialog {
public:
    // The base class is built before kind_, so its arguments must come from the parameter, not
    // from the member.
    HeatTextOutput(HeatRunKind kind, QWidget* parent)
        : OutputDialog(textInfo(kind), OutputFile::Text,
                       heating(kind) ? QStringLiteral("采暖负荷.txt") : QStringLiteral("空调热负荷.txt"), parent),
          kind_(kind) {
        auto* mode = new QGroupBox(QStringLiteral("输出方式"), this);
        auto* brief = new QRadioButton(QStringLiteral("简明模式"), mode);
        brief->setObjectName(QStringLiteral("RadioButton_brief"));
        brief->setChecked(true);
        // The two radio buttons share the parent `mode`, so Qt unchecks one when the other is
        // checked. That is why write() needs to ask only this one, and why the brief button needs
        // no member.
        RadioButton_full = new QRadioButton(QStringLiteral("完整模式"), mode);
        RadioButton_full->setObjectName(QStringLiteral("RadioButton_full"));
        // The box starts at 55 and its text is never converted here: writeHeatTextReport gets it
        // exactly as typed, even when empty.
        Edit_lines = new QLineEdit(QStringLiteral("55"), mode);
        Edit_lines->setObjectName(QStringLiteral("Edit_lines"));
        Edit_lines->setMaximumWidth(60);
        auto* modeLayout = new QHBoxLayout(mode);
        modeLayout->addWidget(brief);
        modeLayout->addWidget(RadioButton_full);
        modeLayout->addWidget(new QLabel(QStringLiteral("每页行数："), mode));
        modeLayout->addWidget(Edit_lines);
        modeLayout->addStretch();

        arrange({mode}, {button(QStringLiteral("查看(&L)"), "Button_View", &OutputDialog::view),
                         button(QStringLiteral("字体设置(&F)"), "Button_Font", &OutputDialog::chooseFont),
                         button(QStringLiteral("输出(&S)"), "Button_Output", [this] { write(); }),
                         button(QStringLiteral("打印(&P)"), "Button_Print", &OutputDialog::print),
                         button(QStringLiteral("退出(&C)"), "Button_Quit", [this] { leave(); }),
                         button(QStringLiteral("帮助(&H)"), "Button_Help", &OutputDialog::openHelp)});
    }

private:
    // The options are read from the controls at each click, so a changed mode or line count counts
    // from the next output on. showWritten() follows only when told() returns true.
    void write() {
        qinglan::HeatTextOptions options{RadioButton_full->isChecked(), Edit_lines->text().toStdString()};
        if (told(qinglan::writeHeatTextReport(AppContext::instance().project, kind_, request(), options, reporter_)))
            showWritten();
    }

    HeatRunKind kind_;
    QRadioButton* RadioButton_full;
    QLineEdit* Edit_lines;
};

// The spreadsheet counterpart: its check boxes are built from the column table of the kind, so a
// column added to that table appears here without a change to the dialog.
class HeatSheetOutput : public OutputDialog {
public:
    HeatSheetOutput(HeatRunKind kind, QWidget* parent)
        : OutputDialog(sheetInfo(kind), OutputFile::Sheet,
                       heating(kind) ? QStringLiteral("采暖负荷.xlsx") : QStringLiteral("空调热负荷.xlsx"), parent),
          kind_(kind) {
        auto* items = new QGroupBox(QStringLiteral("输出项目"), this);
        auto* grid = new QGridLayout(items);
        for (const auto& column : qinglan::heatSheetColumns(kind)) {
            auto* box = new QCheckBox(QString::fromStdString(column.caption), items);
            box->setObjectName(QStringLiteral("CheckBox_") + QString::fromStdString(column.key));
            box->setChecked(column.ticked);
            // Taken before the push_back, so it is this box's own position, counted from 0. Three
            // boxes fill a row: the fifth has i = 4 and lands in row 1, column 1.
            const int i = static_cast<int>(boxes_.size());
            grid->addWidget(box, i / 3, i % 3);
            boxes_.push_back({box, column.key});
        }
        // Leaving by its own button returns the status of the heating side.
        const QString idle = heating(kind) ? QStringLiteral(" 青岚采暖负荷计算") : AppContext::idleStatus();
        arrange({items}, {button(QStringLiteral("查看结果表(&L)"), "Button_View", &OutputDialog::view),
                          button(QStringLiteral("输出到Excel表(&E)"), "Button_Output", [this] { write(); }),
                          button(QStringLiteral("退出(&X)"), "Button_Quit",
                                 [this, idle] {
                                     // The handler still calls said() on this dialog after leave()
                                     // has returned, so leaving must not destroy the dialog at
                                     // once. The idle text is set last and only when said() is
                                     // empty.
                                     leave();
                                     if (said().isEmpty()) AppContext::instance().setStatus(idle);
                                 }),
                          button(QStringLiteral("帮助(&H)"), "Button_Help", &OutputDialog::openHelp)});
    }

private:
    // The keys go out in the order of the column table, not in the order of ticking. With no box
    // ticked, the writer is still called, with an empty list.
    void write() {
        std::vector<std::string> keys;
        for (const auto& [box, key] : boxes_)
            if (box->isChecked()) keys.push_back(key);
        told(qinglan::writeHeatSheet(AppContext::instance().project, kind_, request(), keys, reporter_));
    }

    HeatRunKind kind_;
    // The group box owns the check boxes; these are plain pointers to them, each paired with the
    // column key that write() passes on.
    std::vector<std::pair<QCheckBox*, std::string>> boxes_;
};

// These objects register the forms during static initialisation. The name is what a caller asks
// for, so it must match the caller's spelling exactly.
RegisterForm regH("Form_Output_H", [](QWidget* p) { return new HeatTextOutput(HeatRunKind::SpaceHeating, p); });
RegisterForm regHAC("Form_Output_HAC", [](QWidget* p) { return new HeatTextOutput(HeatRunKind::AcHeating, p); });
RegisterForm regHE("Form_Output_HE", [](QWidget* p) { return new HeatSheetOutput(HeatRunKind::SpaceHeating, p); });
RegisterForm regHACE("Form_Output_HACE", [](QWidget* p) { return new HeatSheetOutput(HeatRunKind::AcHeating, p); });

}  // namespace

}  // namespace gui
