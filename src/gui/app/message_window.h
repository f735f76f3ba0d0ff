// Form_message: the non-modal please-wait window with one line of text.
#pragma once

#include <QDialog>
#include <QLabel>

namespace gui {

class MessageWindow : public QDialog {
    Q_OBJECT
public:
    static MessageWindow& instance();
    // Shows the window with this text and has it painted at once.
    void showText(const QString& text);

private:
    MessageWindow();
    QLabel* text_;
};

}  // namespace gui
