// Form_message_bar: the please-wait window with a progress bar below its text.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QProgressBar>

namespace gui {

class MessageBarWindow : public QDialog {
    Q_OBJECT
public:
    explicit MessageBarWindow(QWidget* parent = nullptr);
    // The one instance created at start-up.
    static MessageBarWindow* instance();

    // Shows the window with this text and an empty bar, painted at once.
    void showText(const QString& text);
    // Advances the bar by its step of 5.
    void stepIt();
    QProgressBar* bar() const { return bar_; }

private:
    QLabel* text_;
    QProgressBar* bar_;
};

}  // namespace gui
