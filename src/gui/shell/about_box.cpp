/*
 * Paints a fixed-size, frameless window by hand: sky and ridges first, then the brand, title and
 * subtitle at fixed pixel positions. Its one child widget is the link label at the bottom, which
 * takes its own mouse presses, while a press elsewhere closes the dialog. When the window is
 * shown, the label gets its text and plain colour again and the window is centred on the screen.
 */
#include "shell/about_box.h"

#include <cmath>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include "app/form_registry.h"
#include "book/report_font.h"
#include "shell/settings.h"

namespace gui {

namespace {

static RegisterForm reg("Form_about", [](QWidget* p) { return new Form_about(p); });

const QColor brandBlue(20, 70, 170);

// Sizes are in pixels, so the text keeps to the fixed rectangles whatever the screen's DPI; Qt
// tries the families in the order given.
QFont makeFont(const QStringList& families, int pixels, bool bold = false) {
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A sky over green hills in morning mist.
void paintPicture(QPainter& p, const QRect& area) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(222, 240, 250));
    sky.setColorAt(0.55, QColor(170, 214, 236));
    sky.setColorAt(1, QColor(120, 180, 200));
    p.fillRect(area, sky);

    // The two sine weights add up to 1, so a ridge stays within base ± height: the first one
    // between y = 171 and 219. Bases are pixel rows counted from the top of the 281-pixel window,
    // not fractions of the area.
    auto ridge = [&](qreal base, qreal height, qreal phase, const QColor& colour) {
        QPainterPath hill;
        hill.moveTo(area.left(), area.bottom() + 1);
        for (int x = area.left(); x <= area.right() + 1; x += 5) {
            qreal t = (x - area.left()) / qreal(area.width());
            qreal y = base - height * (0.55 * std::sin(6.2 * t + phase) + 0.45 * std::sin(13.0 * t + 2 * phase));
            hill.lineTo(x, y);
        }
        hill.lineTo(area.right() + 1, area.bottom() + 1);
        hill.closeSubpath();
        p.fillPath(hill, colour);
    };
    // Back to front: the nearer ridge covers the farther one, and only the last is fully opaque.
    ridge(195, 24, 0.4, QColor(120, 175, 160, 190));
    ridge(225, 20, 1.9, QColor(60, 135, 115, 220));
    ridge(255, 14, 3.1, QColor(25, 95, 80));
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.drawRect(area.adjusted(0, 0, -1, -1));
}

}  // namespace

HomePageLine::HomePageLine(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    setFont(makeFont({"宋体", "SimSun", book::uiFamily}, 13));
    setHovered(false);
}

void HomePageLine::setHovered(bool hovered) {
    setStyleSheet(hovered ? "color: rgb(20, 70, 170); background: transparent;"
                          : "color: white; background: transparent;");
}

void HomePageLine::enterEvent(QEnterEvent* event) {
    setHovered(true);
    QLabel::enterEvent(event);
}

void HomePageLine::leaveEvent(QEvent* event) {
    setHovered(false);
    QLabel::leaveEvent(event);
}

void HomePageLine::mousePressEvent(QMouseEvent* event) {
    // An accepted press does not go on to the parent, where it would close the dialog.
    event->accept();
    openHomePage();
}

Form_about::Form_about(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setFixedSize(465, 281);
    line_ = new HomePageLine(this);
    line_->setGeometry(24, 246, 417, 22);
    line_->setAlignment(Qt::AlignCenter);
}

void Form_about::showEvent(QShowEvent* event) {
    line_->setText(homePage());
    // The dialog may have been closed with the mouse over the line, which could leave it blue.
    line_->setHovered(false);
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // For a 1920 × 1040 area at the origin, (959, 519) less (232, 140) puts the corner at (727,
    // 379).
    if (screen) move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void Form_about::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintPicture(p, rect());

    QFont brand = makeFont({"华文行楷", "STXingkai", "楷体", "KaiTi", "AR PL UKai CN", book::uiFamily}, 72, true);
    p.setFont(brand);
    QRect brandArea(40, 28, 220, 100);
    p.setPen(brandBlue);
    p.drawText(brandArea.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("青岚"));
    p.setPen(Qt::white);
    p.drawText(brandArea, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("青岚"));

    p.setFont(makeFont({"宋体", "SimSun", book::uiFamily}, 22, true));
    p.setPen(brandBlue);
    p.drawText(QRect(60, 132, 380, 34), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("空调负荷计算 QTZ3.00"));

    p.setFont(makeFont({"宋体", "SimSun", book::uiFamily}, 12));
    p.setPen(QColor(30, 60, 90));
    p.drawText(QRect(60, 168, 380, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("夏季逐时冷负荷 · 冬季空调热负荷 · 采暖热负荷"));
}

void Form_about::mousePressEvent(QMouseEvent* event) {
    event->accept();
    accept();
}

}  // namespace gui
