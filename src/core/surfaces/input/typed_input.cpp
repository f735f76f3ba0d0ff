#include "surfaces/input/typed_input.h"

#include "surfaces/input/panel_input.h"

namespace qinglan {

TypedOutcome settleTypedInput(const ProjectPaths& project, const TypedInput& input, Reporter& report) {
    if (!input.any()) return TypedOutcome::Unchanged;
    switch (report.saveQuestion(typedInputQuestion)) {
        case SaveChoice::Cancel: return TypedOutcome::Kept;
        case SaveChoice::Discard: return TypedOutcome::Discarded;
        case SaveChoice::Save: break;
    }
    if (input.roomTyped() && !saveRoom(project.facec, input.room, input.typedRoom, report)) return TypedOutcome::Kept;
    if (input.panelTyped() && !savePanel(project, input.room, *input.panel, input.typedPanel, input.edited, report))
        return TypedOutcome::Kept;
    return TypedOutcome::Saved;
}

}  // namespace qinglan
