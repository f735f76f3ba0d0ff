/*
 * Shows a text file read-only and prints it. load keeps the lines as read in lines_ and puts a
 * cleaned copy in the text area; print works from lines_ and file_, not from the text area. The
 * print font is independent of the screen font and is forgotten on reload.
 */
#include "reports/form_display.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/form_registry.h"
#include "app/named_button.h"
#include "reports/text_printing.h"

namespace gui {

namespace {
// Registered during static initialisation; the output dialogs ask formInstance for the viewer by
// exactly this name.
static RegisterForm reg("Form_Display", [](QWidget* p) { return new Form_Display(p); });
}

Form_Display::Form_Display(QWidget* parent)
    : QinglanDialog({QStringLiteral("计算结果显示"), QStringLiteral(" 各房间计算结果显示和打印"), 0, 0}, parent),
      reporter_(this) {
    setModal(true);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    // Wrapping would break the column alignment of a report, so long lines scroll sideways
    // instead.
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setFont(book::reportFont(15));
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* open = namedButton(QStringLiteral("打开文件(&O)"), "Button_Open", this);
    auto* print = namedButton(QStringLiteral("打印(&P)"), "Button_Print", this);
    auto* font = namedButton(QStringLiteral("打印字体(&T)"), "Button_Font", this);
    auto* quit = namedButton(QStringLiteral("退出(&Q)"), "Button_Quit", this);
    connect(open, &QPushButton::clicked, this, &Form_Display::openFile);
    connect(print, &QPushButton::clicked, this, &Form_Display::print);
    connect(font, &QPushButton::clicked, this, &Form_Display::choosePrintFont);
    connect(quit, &QPushButton::clicked, this, [this] { leave(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (auto* b : {open, print, font, quit}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo, 1);
    layout->addLayout(buttons);
    resize(900, 620);
}

// Nothing is assigned until the read has succeeded, so after a failure the previous file stays on
// screen and is still the one printed.
bool Form_Display::load(const QString& file) {
    auto read = readTextLines(file);
    if (!read) {
        reporter_.error(QStringLiteral("无法读取文件 %1").arg(file).toStdString());
        return false;
    }
    lines_ = *read;
    file_ = file;
    // Form feeds start printed pages; on screen they would show as boxes.
    QStringList shown = lines_;
    // Edits the copy; lines_ must keep its form feeds for printing.
    for (auto& line : shown) line.remove(QLatin1Char('\f'));
    Memo->setPlainText(shown.join(QLatin1Char('\n')));
    setWindowTitle(QStringLiteral("计算结果显示-") + file);
    return true;
}

QStringList Form_Display::lines() const { return lines_; }

// A cancelled file dialog returns an empty name, which leaves the current file shown.
void Form_Display::openFile() {
    const QString file = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("文本文件(*.txt)"));
    if (!file.isEmpty()) load(file);
}

void Form_Display::print() { printWithDialog(this, file_, lines_, printFont_); }

void Form_Display::choosePrintFont() {
    // Without an answer the earlier choice stands.
    if (auto font = askPrintFont(this, printFont_)) printFont_ = font;
}

}  // namespace gui
