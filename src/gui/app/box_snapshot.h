// What a dialog's boxes showed before it first read any project: the text of
// each line edit and drop-down, the state of each check and option button.
// Putting them back makes the dialog look as it did at program start.
#pragma once

#include <utility>
#include <vector>

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace gui {

class BoxSnapshot {
public:
    // The boxes of `window` itself, not those of dialogs it holds.
    explicit BoxSnapshot(QWidget* window);
    // Every box back to what it showed; their change signals go out as for typing.
    void restore() const;

private:
    std::vector<std::pair<QPointer<QWidget>, QVariant>> boxes_;
};

}  // namespace gui
