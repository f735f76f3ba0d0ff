// Form_Del: deletes all rows of a range of rooms or of floors.
#include <QGridLayout>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "surfaces/editing/delete_rooms.h"
#include "surfaces/editing/editing_controls.h"

namespace gui {

namespace {

class Form_Del : public QinglanDialog {
public:
    explicit Form_Del(QWidget* parent)
        : QinglanDialog({QStringLiteral("删除数据"), QStringLiteral(" 删除房间数据"), 20, 20}, parent), report_(this) {
        setModal(true);
        RadioButton_room = new QRadioButton(QStringLiteral("删除房间数据"), this);
        RadioButton_room->setObjectName(QStringLiteral("RadioButton_room"));
        RadioButton_room->setChecked(true);
        RadioButton_layer = new QRadioButton(QStringLiteral("删除楼层数据"), this);
        RadioButton_layer->setObjectName(QStringLiteral("RadioButton_layer"));
        Label_range = new QLabel(this);
        Edit_from = numberBox("Edit_from", this);
        Edit_to = numberBox("Edit_to", this);

        auto* grid = new QGridLayout;
        grid->addWidget(RadioButton_room, 0, 0, 1, 2);
        grid->addWidget(RadioButton_layer, 0, 2, 1, 2);
        grid->addWidget(Label_range, 1, 0, 1, 4);
        grid->addWidget(new QLabel(QStringLiteral("从："), this), 2, 0);
        grid->addWidget(Edit_from, 2, 1);
        grid->addWidget(new QLabel(QStringLiteral("到："), this), 2, 2);
        grid->addWidget(Edit_to, 2, 3);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addLayout(okCancelHelp(this, [this] { onOk(); }));
        connect(RadioButton_room, &QRadioButton::toggled, this, [this] { label(); });
        label();
    }

private:
    void label() {
        Label_range->setText(RadioButton_room->isChecked() ? QStringLiteral("被删除房间号：")
                                                           : QStringLiteral("被删除楼层号："));
    }

    void onOk() {
        const qinglan::DeleteTexts typed{
            RadioButton_room->isChecked() ? qinglan::DeleteMode::Rooms : qinglan::DeleteMode::Floors,
            Edit_from->text().toStdString(), Edit_to->text().toStdString()};
        if (qinglan::deleteRooms(AppContext::instance().project.paths.facec, typed, report_).done)
            leave(QDialog::Accepted);
    }

    GuiReporter report_;
    QRadioButton* RadioButton_room;
    QRadioButton* RadioButton_layer;
    QLabel* Label_range;
    QLineEdit* Edit_from;
    QLineEdit* Edit_to;
};

RegisterForm reg("Form_Del", [](QWidget* p) { return new Form_Del(p); });

}  // namespace

}  // namespace gui
