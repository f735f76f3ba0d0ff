// Form_date: the cold-air infiltration parameters of the project's AddDate.
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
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

// Edits the four infiltration texts of the project. reload copies the stored texts into the boxes,
// and onOk sends all four back together, so even a box the user didn't touch is written again.
class Form_date : public QinglanDialog {
public:
    explicit Form_date(QWidget* parent)
        : QinglanDialog({QStringLiteral("冷风渗透负荷计算参数设定"),
                         QStringLiteral(" 分户计量和冷风渗透负荷计算有关参数的设定"), 11, 41},
                        parent),
          reporter_(this) {
        setModal(true);
        ComboBox_fj = new QComboBox(this);
        ComboBox_fj->setObjectName(QStringLiteral("ComboBox_fj"));
        ComboBox_fj->setEditable(true);
        ComboBox_fj->setInsertPolicy(QComboBox::NoInsert);
        for (const char* grade : qinglan::windowGrades()) ComboBox_fj->addItem(QString::fromUtf8(grade));
        // This grade and the three numbers below are what the boxes hold until reload puts the
        // project's own texts over them.
        ComboBox_fj->setEditText(QStringLiteral("三级"));
        Edit_b = box("Edit_b", QStringLiteral("0.67"));
        Edit_tsj = box("Edit_tsj", QStringLiteral("6"));
        Edit_cr = box("Edit_cr", QStringLiteral("0.8"));
        auto* bLabel = new QLabel(QStringLiteral("门窗缝隙渗风系数b："), this);
        bLabel->setEnabled(false);
        // The coefficient can be seen but not typed. Its box still takes part in loading and
        // saving, so the stored text makes the round trip unchanged when the other values are
        // edited.
        Edit_b->setEnabled(false);

        auto* group = new QGroupBox(QStringLiteral("门窗缝隙渗入冷空气耗热量计算参数设置"), this);
        auto* rows = new QFormLayout(group);
        rows->addRow(QStringLiteral("外窗空气渗透性能分级："), ComboBox_fj);
        rows->addRow(bLabel, Edit_b);
        rows->addRow(QStringLiteral("建筑物内形成热压作用的竖井计算温度(C)："), Edit_tsj);
        rows->addRow(QStringLiteral("热压系数(Cr)："), Edit_cr);

        auto* hint = namedButton(QStringLiteral("提示"), "Button_Hint", this);
        auto* ok = namedButton(QStringLiteral("确定(&O)"), "Button_OK", this);
        auto* cancel = namedButton(QStringLiteral("取消(&C)"), "Button_Cancel", this);
        auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", this);
        // Needs no dialog state, so the lambda captures nothing; the hint has a help topic of its
        // own, apart from the Help button.
        connect(hint, &QPushButton::clicked, this, [] { AppContext::instance().showHelp(58); });
        connect(ok, &QPushButton::clicked, this, [this] { onOk(); });
        connect(cancel, &QPushButton::clicked, this, [this] { leave(); });
        connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);

        auto* buttons = new QHBoxLayout;
        for (auto* b : {hint, ok, cancel, help}) buttons->addWidget(b);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(group);
        layout->addLayout(buttons);
    }

protected:
    void reload() override {
        auto stored = qinglan::readInfiltration(AppContext::instance().project);
        // The text is set directly instead of picking a list entry, so a stored grade that isn't
        // among windowGrades() still shows and is saved back as it was.
        ComboBox_fj->setEditText(QString::fromStdString(stored.Win_fj));
        Edit_b->setText(QString::fromStdString(stored.Win_b));
        Edit_tsj->setText(QString::fromStdString(stored.T_sj));
        Edit_cr->setText(QString::fromStdString(stored.Cr));
    }

private:
    // Makes a number box whose object name is the same as its member's. The dialog becomes its
    // parent at once, so ownership is settled before the box is placed in a layout.
    QLineEdit* box(const char* name, const QString& text) {
        auto* b = new QLineEdit(text, this);
        b->setObjectName(QLatin1String(name));
        makeNumberBox(b);
        return b;
    }

    void onOk() {
        // Filled by position: grade, b, shaft temperature, Cr. This must follow the declaration
        // order of InfiltrationTexts; as all four are strings, the compiler wouldn't notice two
        // that were swapped.
        qinglan::InfiltrationTexts typed{ComboBox_fj->currentText().toStdString(), Edit_b->text().toStdString(),
                                         Edit_tsj->text().toStdString(), Edit_cr->text().toStdString()};
        // Closes only after a successful save; on failure the dialog stays open and keeps what was
        // typed.
        if (whileLocked(qinglan::ProjectAccess::SaveShown, reporter_,
                        [&] { return qinglan::saveInfiltration(AppContext::instance().project, typed, reporter_); }))
            leave(QDialog::Accepted);
    }

    QComboBox* ComboBox_fj;
    QLineEdit* Edit_b;
    QLineEdit* Edit_tsj;
    QLineEdit* Edit_cr;
    GuiReporter reporter_;
};

RegisterForm reg("Form_date", [](QWidget* p) { return new Form_date(p); });

}  // namespace

}  // namespace gui
