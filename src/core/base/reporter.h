// The core never shows anything: it tells the user through this interface,
// which the desktop program answers with message boxes and qtz on the terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace qinglan {

// The answer to "save the changes?": 保存, 不保存 or 取消.
enum class SaveChoice { Save, Discard, Cancel };

class Reporter {
public:
    virtual ~Reporter() = default;

    // An error ends the current command; stored data stays as it was.
    Result error(std::string_view message) {
        showError(message);
        return Result::stopped();
    }
    // A warning lets the command go on.
    void warning(std::string_view message) { showWarning(message); }
    // A question with Yes and No; true for Yes.
    bool question(std::string_view message) { return askYesNo(message); }
    // Whether typed work is saved before the user goes on, or the step is cancelled.
    SaveChoice saveQuestion(std::string_view message) { return askSave(message); }

    // Picks one of the given choices, starting from `initial`; an empty
    // answer means the user cancelled.
    virtual std::string choose(std::string_view title, const std::vector<std::string>& choices,
                               std::string_view initial) = 0;

    // The please-wait window of long operations.
    virtual void showBusy(std::string_view text) = 0;
    virtual void hideBusy() = 0;

protected:
    virtual void showError(std::string_view message) = 0;
    virtual void showWarning(std::string_view message) = 0;
    virtual bool askYesNo(std::string_view message) = 0;
    // Where there is no third answer, Yes saves and No discards.
    virtual SaveChoice askSave(std::string_view message) {
        return askYesNo(message) ? SaveChoice::Save : SaveChoice::Discard;
    }
};

// Shows the please-wait window for its lifetime, so it closes on every way out.
class BusyScope {
public:
    BusyScope(Reporter& reporter, std::string_view text) : reporter_(reporter) { reporter_.showBusy(text); }
    ~BusyScope() { reporter_.hideBusy(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Reporter& reporter_;
};

}  // namespace qinglan
