#include "app/message_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QStyle>

namespace gui {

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
