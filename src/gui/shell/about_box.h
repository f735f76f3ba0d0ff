// Form_about: the borderless about box over its own picture.
#pragma once

#include <QDialog>
#include <QLabel>

namespace gui {

// The home-page line: white, blue while the mouse is over it; a click opens the page.
class HomePageLine : public QLabel {
    Q_OBJECT
public:
    explicit HomePageLine(QWidget* parent = nullptr);
    void setHovered(bool hovered);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

class Form_about : public QDialog {
    Q_OBJECT
public:
    explicit Form_about(QWidget* parent = nullptr);
    HomePageLine* homePageLine() const { return line_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    HomePageLine* line_;
};

}  // namespace gui
