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
    AppContext::instance().setStatus(AppContext::idleStatus());
    done(result);
}

void QinglanDialog::reject() { leave(QDialog::Rejected); }

void QinglanDialog::openHelp() { AppContext::instance().showHelp(info_.helpContext); }

void QinglanDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    rememberShownProject();
    reload();
    if (!info_.status.isEmpty()) AppContext::instance().setStatus(info_.status);
}

void QinglanDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        AppContext::instance().showHelp(info_.f1Context ? info_.f1Context : 1);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace gui
