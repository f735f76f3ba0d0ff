// Form_rotate: turns every external wall and window by a multiple of 45°.
// Eight buttons around a picture of the building pick the turn; the picture
// shows the building turned by it.
#include <QButtonGroup>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/project_lock_scope.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "surfaces/editing/editing_controls.h"
#include "surfaces/editing/editing_summaries.h"
#include "surfaces/editing/rotation.h"

namespace gui {

namespace {

// The compass with 北 at the top and the plan of the building turned clockwise by `steps` × 45°.
class BuildingPicture : public QWidget {
public:
    explicit BuildingPicture(QWidget* parent) : QWidget(parent) { setFixedSize(180, 180); }
    // Takes a count of steps, not degrees: 3 means 135°. update() queues a repaint, and paintEvent
    // then reads steps_.
    void turn(int steps) {
        steps_ = steps;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = rect().center();
        // Half of 180 less 22 gives a radius of 68. The letters are centred 10 further out, at 78,
        // and their boxes reach 88, which still fits the widget.
        const double radius = width() / 2.0 - 22;
        p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        p.drawEllipse(centre, radius, radius);
        p.setPen(Qt::black);
        const QString names[] = {QStringLiteral("北"), QStringLiteral("东"), QStringLiteral("南"), QStringLiteral("西")};
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(centre);
            // Turn, move outwards, turn back: for i = 1 the 90° turn makes "up" point right, so 东
            // lands on the right, and the -90° turn sets the letter upright again. save and
            // restore keep one letter's transform out of the next.
            p.rotate(90.0 * i);
            p.translate(0, -radius - 10);
            p.rotate(-90.0 * i);
            p.drawText(QRectF(-10, -10, 20, 20), Qt::AlignCenter, names[i]);
            p.restore();
        }
        p.translate(centre);
        // Positive angles turn clockwise because y grows downwards. From here on everything is
        // drawn in the building's own axes, so plan, entrance and arrow turn together; with 2
        // steps the arrow points east.
        p.rotate(45.0 * steps_);
        p.setBrush(QColor(205, 222, 240));
        p.drawRect(QRectF(-40, -26, 80, 52));
        p.setBrush(Qt::darkGray);
        p.drawRect(QRectF(-8, 22, 16, 6));  // the entrance, on the side that faced south
        p.setPen(QPen(Qt::darkRed, 2));
        p.drawLine(QPointF(0, 10), QPointF(0, -18));
        p.drawLine(QPointF(0, -18), QPointF(-5, -10));
        p.drawLine(QPointF(0, -18), QPointF(5, -10));
    }

private:
    int steps_ = 0;
};

class Form_rotate : public QinglanDialog {
public:
    explicit Form_rotate(QWidget* parent)
        : QinglanDialog({QStringLiteral("旋转建筑物方向"), QStringLiteral(" 旋转建筑物方向"), 34, 34}, parent),
          report_(this) {
        setModal(true);
        picture_ = new BuildingPicture(this);
        choices_ = new QButtonGroup(this);
        // Clockwise from the top: the grid cell of each turn of 0 to 7 steps.
        const int cells[8][2] = {{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}};
        auto* grid = new QGridLayout;
        for (int steps = 0; steps < 8; ++steps) {
            auto* button = new QRadioButton(this);
            button->setObjectName(QStringLiteral("RadioButton_%1").arg(steps));
            button->setToolTip(QStringLiteral("顺时针旋转 %1°").arg(steps * 45));
            // The step count doubles as the button's id, which idClicked hands to turn() and
            // checkedId() returns in onOk().
            choices_->addButton(button, steps);
            grid->addWidget(button, cells[steps][0], cells[steps][1], Qt::AlignCenter);
        }
        grid->addWidget(picture_, 1, 1);
        // Matches the picture's initial steps_ of 0 and makes sure checkedId() has a button to
        // report even if the user picks none.
        choices_->button(0)->setChecked(true);
        connect(choices_, &QButtonGroup::idClicked, picture_, &BuildingPicture::turn);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addLayout(okCancelHelp(this, [this] { onOk(); }));
    }

private:
    void onOk() {
        const auto& paths = AppContext::instance().project.paths;
        qinglan::RotationOutcome outcome;
        // The lambda returns true whatever the rotation's outcome, so a false result comes from
        // whileLocked itself, and the dialog then stays open.
        if (!whileLocked(qinglan::ProjectAccess::SaveShown, report_, [&] {
                outcome = qinglan::rotateBuilding(paths.facec, choices_->checkedId(), report_);
                return true;
            }))
            return;
        // Told after the locked work and before the dialog leaves, since report_ was built on this
        // dialog.
        qinglan::tellFrontKept(paths.sys, outcome, report_);
        leaveSaying(QDialog::Accepted, qinglan::rotationSummary(outcome));
    }

    GuiReporter report_;
    BuildingPicture* picture_;
    QButtonGroup* choices_;
};

RegisterForm reg("Form_rotate", [](QWidget* p) { return new Form_rotate(p); });

}  // namespace

}  // namespace gui
