/*
 * Decides what becomes of unsaved typing: settleTypedInput asks, then saves through saveRoom and
 * savePanel or reports why the caller should go on or stay.
 */
#include "surfaces/input/typed_input.h"

#include "surfaces/input/panel_input.h"

namespace qinglan {

std::optional<SaveChoice> askToSaveTypedInput(const TypedInput& input, Reporter& report) {
    if (!input.any()) return std::nullopt;
    return report.saveQuestion(typedInputQuestion);
}

bool saveTypedInput(const ProjectPaths& project, const TypedInput& input, Reporter& report) {
    // A refused room row stops here, before the panel is tried. In the other order of failure, a
    // room row already written stays while the result is false.
    if (input.roomTyped() && !saveRoom(project.facec, input.room, input.typedRoom, report)) return false;
    return !input.panelTyped() || savePanel(project, input.room, *input.panel, input.typedPanel, input.edited, report);
}

TypedOutcome settleTypedInput(const ProjectPaths& project, const TypedInput& input, Reporter& report) {
    const auto answer = askToSaveTypedInput(input, report);
    if (!answer) return TypedOutcome::Unchanged;
    switch (*answer) {
        case SaveChoice::Cancel: return TypedOutcome::Kept;
        case SaveChoice::Discard: return TypedOutcome::Discarded;
        case SaveChoice::Save: break;
    }
    // A refused save counts as Kept, like Cancel, so the typed texts are not lost.
    return saveTypedInput(project, input, report) ? TypedOutcome::Saved : TypedOutcome::Kept;
}

}  // namespace qinglan
