// Form_Add: the eight heating additions of the project's AddDate.
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/project_lock_scope.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "app/named_button.h"
#include "app/qinglan_dialog.h"
#include "heating/heating_parameters.h"
#include "params/parameter_dialog.h"

namespace gui {

namespace {

// Edits eight texts that are tied together by index alone: names, labels, boxes_ and AdditionTexts
// all use the same order. Moving an entry in one of them without the others would show or save a
// value under the wrong caption.
class Form_Add : public QinglanDialog {
public:
    explicit Form_Add(QWidget* parent)
        : QinglanDialog({QStringLiteral("附加率设置"), QStringLiteral(" 附加率设置"), 10, 40}, parent), reporter_(this) {
        setModal(true);
        const char* names[] = {"Edit_N", "Edit_E", "Edit_SE", "Edit_S", "Edit_wind", "Edit_wall_d", "Edit_win_wall",
                               "Edit_time"};
        const QString labels[] = {QStringLiteral("北、东北、西北:"), QStringLiteral("东、西:"),
                                  QStringLiteral("东南、西南:"),    QStringLiteral("南:"),
                                  QStringLiteral("风力修正:"),      QStringLiteral("两面外墙修正:"),
                                  QStringLiteral("窗墙面积比过大修正:"), QStringLiteral("间歇附加:")};
        auto* orientation = new QGroupBox(QStringLiteral("朝向修正"), this);
        auto* other = new QGroupBox(QStringLiteral("其它修正"), this);
        auto* orientationRows = new QFormLayout(orientation);
        auto* otherRows = new QFormLayout(other);
        // The first four indices go to the orientation group and the rest to the other one: i = 3,
        // the south box, is the last orientation row, and i = 4, the wind box, opens the second
        // group.
        for (size_t i = 0; i < boxes_.size(); ++i) {
            boxes_[i] = new QLineEdit(this);
            boxes_[i]->setObjectName(QLatin1String(names[i]));
            makeNumberBox(boxes_[i]);
            (i < 4 ? orientationRows : otherRows)->addRow(labels[i], boxes_[i]);
        }

        auto* defaults = namedButton(QStringLiteral("设为缺省值(&D)"), "Button_Default", this);
        auto* ok = namedButton(QStringLiteral("确定(&O)"), "Button_OK", this);
        auto* cancel = namedButton(QStringLiteral("取消(&C)"), "Button_Cancel", this);
        auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", this);
        // Only fills the boxes with the default texts; the project keeps its stored values until
        // OK saves them.
        connect(defaults, &QPushButton::clicked, this, [this] { display(qinglan::defaultAdditions()); });
        connect(ok, &QPushButton::clicked, this, [this] { onOk(); });
        // Leaves without saving, so typed changes don't reach the project.
        connect(cancel, &QPushButton::clicked, this, [this] { leave(); });
        connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);

        auto* groups = new QHBoxLayout;
        groups->addWidget(orientation);
        groups->addWidget(other);
        auto* buttons = new QHBoxLayout;
        for (auto* b : {defaults, ok, cancel, help}) buttons->addWidget(b);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(groups);
        layout->addLayout(buttons);
    }

protected:
    void reload() override { display(qinglan::readAdditions(AppContext::instance().project)); }

private:

    // Shared by reload and the defaults button. It overwrites all eight boxes, including anything
    // typed and not yet saved.
    void display(const qinglan::AdditionTexts& texts) {
        for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setText(QString::fromStdString(texts[i]));
    }

    void onOk() {
        AppContext::instance().setStatus(AppContext::idleStatus());
        qinglan::AdditionTexts typed;
        // The texts are gathered exactly as typed, with no conversion to numbers in this dialog;
        // saveAdditions gets the reporter along with them, for what it has to tell the user.
        for (size_t i = 0; i < boxes_.size(); ++i) typed[i] = boxes_[i]->text().toStdString();
        // The dialog closes as accepted only when the locked save reports success. Otherwise it
        // stays open with the typed texts in place, so the user can correct them or try again.
        if (whileLocked(qinglan::ProjectAccess::SaveShown, reporter_,
                        [&] { return qinglan::saveAdditions(AppContext::instance().project, typed, reporter_); }))
            leave(QDialog::Accepted);
    }

    // The size has to agree with the names and labels arrays in the constructor, because the loops
    // there run to boxes_.size() and index both. The pointers are null until that loop fills them;
    // the dialog owns the boxes as their Qt parent.
    std::array<QLineEdit*, 8> boxes_{};
    GuiReporter reporter_;
};

RegisterForm reg("Form_Add", [](QWidget* p) { return new Form_Add(p); });

}  // namespace

}  // namespace gui
