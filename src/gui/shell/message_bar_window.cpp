/*
 * Builds a small non-modal window and registers its factory under a form name at start-up;
 * instance() looks the window up by that same name. Callers use showText() first, then stepIt() as
 * their work proceeds.
 */
#include "shell/message_bar_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QStyle>

#include "app/form_registry.h"

namespace gui {

namespace {

static RegisterForm reg("Form_message_bar", [](QWidget* p) { return new MessageBarWindow(p); });

constexpr int step = 5;

}  // namespace

MessageBarWindow::MessageBarWindow(QWidget* parent) : QDialog(parent, Qt::Dialog) {
    setWindowTitle(QStringLiteral("消息"));
    setModal(false);
    auto* icon = new QLabel;
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    text_ = new QLabel;
    bar_ = new QProgressBar;
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setMinimumWidth(260);
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0);
    layout->addWidget(text_, 0, 1);
    layout->addWidget(bar_, 1, 0, 1, 2);
}

MessageBarWindow* MessageBarWindow::instance() {
    return qobject_cast<MessageBarWindow*>(formInstance(QStringLiteral("Form_message_bar")));
}

void MessageBarWindow::showText(const QString& text) {
    text_->setText(text);
    bar_->setValue(0);
    show();
    raise();
    // Paints now, since the caller's work may keep the event loop from running; clicks and keys
    // are held back meanwhile.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The modulus is 105, so 95 goes on to 100 and 100 wraps to 0.
void MessageBarWindow::stepIt() { bar_->setValue((bar_->value() + step) % (bar_->maximum() + step)); }

}  // namespace gui
