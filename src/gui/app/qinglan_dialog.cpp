#include "app/qinglan_dialog.h"

#include <QKeyEvent>
#include <QShowEvent>

#include "app/app_context.h"
#include "app/project_lock_scope.h"

namespace gui {

QinglanDialog::QinglanDialog(const DialogInfo& info, QWidget* parent) : QDialog(parent), info_(info) {
    setWindowTitle(info.caption);
}

void QinglanDialog::leave(int result) {
    if (!mayLeave()) return;
    AppContext::instance().setStatus(said_.isEmpty() ? AppContext::idleStatus() : said_);
    done(result);
}

void QinglanDialog::say(const std::string& done) {
    said_ = QStringLiteral(" ") + QString::fromStdString(done);
    AppContext::instance().setStatus(said_);
}

void QinglanDialog::leaveSaying(int result, const std::string& done) {
    leave(result);
    // Still visible means mayLeave refused, so nothing is announced.
    if (!isVisible()) AppContext::instance().setStatus(QStringLiteral(" ") + QString::fromStdString(done));
}

// Esc and the window's close button arrive here, so they too have to pass mayLeave.
void QinglanDialog::reject() { leave(QDialog::Rejected); }

void QinglanDialog::openHelp() { AppContext::instance().showHelp(info_.helpContext); }

void QinglanDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    said_.clear();
    startAfreshForAnotherProject();
    rememberShownProject();
    // A busy note or a message during the reload runs the event loop before the
    // window is mapped, and the X server's first size of the new window (100 × 30)
    // then arrives late: the size laid out before the reload is kept, growth by it too.
    const QSize laidOut = size();
    reload();
    if (size() != size().expandedTo(laidOut)) resize(size().expandedTo(laidOut));
    if (!info_.status.isEmpty()) AppContext::instance().setStatus(info_.status);
}

// Boxes keep what they showed from one showing to the next within a project,
// never into another project.
void QinglanDialog::startAfreshForAnotherProject() {
    const std::string current = AppContext::instance().projectIdentity();
    if (!firstBoxes_) {
        firstBoxes_ = std::make_unique<BoxSnapshot>(this);
        projectShown_ = current;
        return;
    }
    if (current == projectShown_) return;
    projectShown_ = current;
    firstBoxes_->restore();
    resetForProject();
}

void QinglanDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        AppContext::instance().showHelp(info_.f1Context ? info_.f1Context : 1);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace gui
