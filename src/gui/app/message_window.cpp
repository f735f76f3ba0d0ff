#include "app/message_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QStyle>

#include "app/form_registry.h"

namespace gui {

namespace {

// One process-wide instance; registered so that the start-up and the picture
// taker reach it by name like every other window.
static RegisterForm reg("Form_message", [](QWidget*) { return &MessageWindow::instance(); });

}  // namespace

MessageWindow& MessageWindow::instance() {
    static MessageWindow* window = new MessageWindow;
    return *window;
}

MessageWindow::MessageWindow() : QDialog(nullptr, Qt::Dialog) {
    setObjectName("Form_message");
    setWindowTitle(QStringLiteral("消息"));
    setModal(false);
    auto* layout = new QHBoxLayout(this);
    auto* icon = new QLabel;
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    text_ = new QLabel;
    layout->addWidget(icon);
    layout->addWidget(text_);
}

void MessageWindow::showText(const QString& text) {
    text_->setText(text);
    show();
    raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace gui
