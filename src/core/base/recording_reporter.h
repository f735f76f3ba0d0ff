// A reporter that keeps what it was told, answers questions and choices from
// presets; used by batch runs and tests.
#pragma once

#include <string>
#include <vector>

#include "base/reporter.h"

namespace qinglan {

class RecordingReporter : public Reporter {
public:
    struct Entry {
        enum Kind { Error, Warning, Question, Choice, Busy } kind;
        std::string text;
    };

    std::vector<Entry> entries;
    bool answer = true;             // answer to every question
    SaveChoice saveAnswer = SaveChoice::Save;  // answer to every save question
    std::string choice;             // answer to every choice; empty = take the initial text
    int busyDepth = 0;

    std::vector<std::string> errors() const { return texts(Entry::Error); }
    std::vector<std::string> warnings() const { return texts(Entry::Warning); }
    std::vector<std::string> questions() const { return texts(Entry::Question); }

    std::string choose(std::string_view title, const std::vector<std::string>&, std::string_view initial) override {
        entries.push_back({Entry::Choice, std::string(title)});
        return choice.empty() ? std::string(initial) : choice;
    }
    void showBusy(std::string_view text) override {
        ++busyDepth;
        entries.push_back({Entry::Busy, std::string(text)});
    }
    void hideBusy() override { --busyDepth; }

protected:
    void showError(std::string_view m) override { entries.push_back({Entry::Error, std::string(m)}); }
    void showWarning(std::string_view m) override { entries.push_back({Entry::Warning, std::string(m)}); }
    bool askYesNo(std::string_view m) override {
        entries.push_back({Entry::Question, std::string(m)});
        return answer;
    }
    SaveChoice askSave(std::string_view m) override {
        entries.push_back({Entry::Question, std::string(m)});
        return saveAnswer;
    }

private:
    std::vector<std::string> texts(Entry::Kind kind) const {
        std::vector<std::string> out;
        for (const auto& e : entries)
            if (e.kind == kind) out.push_back(e.text);
        return out;
    }
};

}  // namespace qinglan
