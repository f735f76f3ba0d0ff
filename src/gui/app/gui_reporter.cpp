/*
 * Puts the core's messages and questions to the user as modal boxes and returns the answers.
 * Errors and warnings share one helper, while yes/no and save questions build their own boxes to
 * compare the clicked button. The busy note is a single shared window, which showBusy fills and
 * which errors, warnings and yes/no questions hide before they appear. Choices go through a
 * replaceable function shared by all reporters.
 */
#include "app/gui_reporter.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "app/message_window.h"
#include "app/qt_glue.h"

namespace gui {

namespace {


// A message during busy work takes the busy note's place: under X the note, shown
// but not yet painted, would stay an empty box beside the message.
void box(QWidget* parent, QMessageBox::Icon icon, std::string_view message) {
    // The note is not brought back after the box closes; a further showBusy is needed for that.
    MessageWindow::instance().hide();
    QMessageBox m(icon, QStringLiteral("青岚空调负荷计算"), q(message), QMessageBox::NoButton, parent);
    m.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    m.exec();
}

}  // namespace

std::function<std::string(QWidget*, std::string_view, const std::vector<std::string>&, std::string_view)>&
GuiReporter::chooser() {
    // Returned by reference, so assigning to it changes how every reporter asks from then on.
    static std::function<std::string(QWidget*, std::string_view, const std::vector<std::string>&, std::string_view)>
        ask = [](QWidget* parent, std::string_view title, const std::vector<std::string>& choices,
                 std::string_view initial) -> std::string {
        QStringList items;
        for (const auto& c : choices) items << QString::fromStdString(c);
        bool ok = false;
        // An initial value that is not among the choices gives index −1, which is raised to 0 so
        // the first entry is preselected.
        int current = std::max<qsizetype>(0, items.indexOf(q(initial)));
        QString picked = QInputDialog::getItem(parent, q(title), q(title), items, current, false, &ok);
        // Cancelling gives an empty string, which callers must take as no choice.
        return ok ? picked.toStdString() : std::string();
    };
    return ask;
}

std::string GuiReporter::choose(std::string_view title, const std::vector<std::string>& choices,
                                std::string_view initial) {
    return chooser()(parent_, title, choices, initial);
}

void GuiReporter::showBusy(std::string_view text) { MessageWindow::instance().showText(q(text)); }
void GuiReporter::hideBusy() { MessageWindow::instance().hide(); }

void GuiReporter::showError(std::string_view message) { box(parent_, QMessageBox::Critical, message); }
void GuiReporter::showWarning(std::string_view message) { box(parent_, QMessageBox::Warning, message); }

bool GuiReporter::askYesNo(std::string_view message) {
    MessageWindow::instance().hide();
    QMessageBox m(QMessageBox::Question, QStringLiteral("青岚空调负荷计算"), q(message), QMessageBox::NoButton,
                  parent_);
    auto* yes = m.addButton(QStringLiteral("是"), QMessageBox::YesRole);
    m.addButton(QStringLiteral("否"), QMessageBox::NoRole);
    m.exec();
    // Only a click on 是 counts as consent; closing the box in another way gives false.
    return m.clickedButton() == yes;
}

// The desktop's convention for unsaved work: 保存, 不保存, 取消; Esc cancels.
qinglan::SaveChoice GuiReporter::askSave(std::string_view message) {
    QMessageBox m(QMessageBox::Question, QStringLiteral("青岚空调负荷计算"), q(message), QMessageBox::NoButton,
                  parent_);
    auto* save = m.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    auto* discard = m.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
    auto* cancel = m.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    // Enter saves, so a hasty key press does not lose work.
    m.setDefaultButton(save);
    m.setEscapeButton(cancel);
    m.exec();
    if (m.clickedButton() == save) return qinglan::SaveChoice::Save;
    if (m.clickedButton() == discard) return qinglan::SaveChoice::Discard;
    // Whatever is neither save nor discard ends here, so work is given up only on an explicit 不保存.
    return qinglan::SaveChoice::Cancel;
}

}  // namespace gui
