// Answers the core's messages with message boxes: error and warning icons,
// Chinese button texts, the please-wait window for long operations.
#pragma once

#include <QPointer>
#include <QWidget>

#include "base/reporter.h"

namespace gui {

class GuiReporter : public qinglan::Reporter {
public:
    explicit GuiReporter(QWidget* parent) : parent_(parent) {}

    std::string choose(std::string_view title, const std::vector<std::string>& choices,
                       std::string_view initial) override;
    void showBusy(std::string_view text) override;
    void hideBusy() override;

    // How a choice is asked; the place picker installs itself here.
    static std::function<std::string(QWidget*, std::string_view, const std::vector<std::string>&, std::string_view)>&
    chooser();

protected:
    void showError(std::string_view message) override;
    void showWarning(std::string_view message) override;
    bool askYesNo(std::string_view message) override;
    qinglan::SaveChoice askSave(std::string_view message) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace gui
