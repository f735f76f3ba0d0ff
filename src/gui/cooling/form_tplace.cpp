/*
 * Lets the user name a nearby city when a cooling run has no temperature correction for the
 * project's own. At static initialisation it wraps the program-wide chooser: a question with the
 * picker's caption goes to this dialog, and the rest go to the chooser that was there before. The
 * run waits inside pick() until the dialog closes, then receives the text of the drop-down.
 */
#include "cooling/form_tplace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "app/qt_glue.h"
#include "cooling/cltd/place_choice.h"
#include "cooling/cltd/place_names.h"

namespace gui {

namespace {

static RegisterForm reg("Form_tplace", [](QWidget* p) { return new Form_tplace(p); });


// The cooling run asks for a place by the picker's caption; every other
// choice keeps the chooser installed before.
const bool installed = [] {
    // The reference reaches the shared chooser, while previous is a copy taken before the
    // assignment. Without that copy the new function would call itself for other titles.
    auto& ask = GuiReporter::chooser();
    auto previous = ask;
    ask = [previous](QWidget* parent, std::string_view title, const std::vector<std::string>& choices,
                     std::string_view initial) -> std::string {
        if (title != qinglan::placePickerTitle) return previous(parent, title, choices, initial);
        auto* picker = qobject_cast<Form_tplace*>(formInstance(QStringLiteral("Form_tplace")));
        // The picker offers its own list, so choices and initial are used only when the lookup
        // gives no Form_tplace and the earlier chooser has to ask.
        return picker ? picker->pick() : previous(parent, title, choices, initial);
    };
    return true;
}();

}  // namespace

Form_tplace::Form_tplace(QWidget* parent)
    : QinglanDialog({q(qinglan::placePickerTitle), QStringLiteral(" 各房间空调冷负荷计算"), 0, 0}, parent) {
    setModal(true);
    ComboBox_place = new QComboBox(this);
    ComboBox_place->setEditable(true);
    // A typed name that isn't in the list is returned by pick(), but doesn't become a list entry.
    ComboBox_place->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& name : qinglan::placeNames()) ComboBox_place->addItem(q(name));
    ComboBox_place->setCurrentText(q(qinglan::defaultPlace));

    auto* ok = new QPushButton(QStringLiteral("确定(&O)"), this);
    ok->setObjectName(QStringLiteral("Button_OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("没有该城市的冷负荷计算温度地点修正值，"), this));
    layout->addWidget(new QLabel(QStringLiteral("请从下列城市列表中选择最近的城市："), this));
    layout->addWidget(ComboBox_place);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    layout->addLayout(buttons);
}

std::string Form_tplace::pick() {
    exec();
    return ComboBox_place->currentText().toStdString();
}

}  // namespace gui
