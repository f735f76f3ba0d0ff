// Work typed into the input dialog and not yet saved. A change is a box whose
// text differs from what it showed when its room or panel was shown: values a
// new room inherits or a panel proposes are part of what was shown, so only
// typing counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "project/project_paths.h"
#include "base/reporter.h"
#include "surfaces/input/kind_panels.h"
#include "surfaces/input/room_input.h"

namespace qinglan {

inline constexpr const char* typedInputQuestion = "房间数据已修改，是否保存？";

struct TypedInput {
    std::string room;                  // the room number the boxes belong to
    RoomTexts shownRoom, typedRoom;    // the room group as shown and as it is now
    const PanelLayout* panel = nullptr;  // the open kind panel, if any
    PanelTexts shownPanel, typedPanel;
    std::optional<int64_t> edited;     // the row the open panel rewrites

    bool roomTyped() const { return typedRoom != shownRoom; }
    bool panelTyped() const { return panel && typedPanel != shownPanel; }
    bool any() const { return roomTyped() || panelTyped(); }
};

enum class TypedOutcome {
    Unchanged,  // nothing was typed: go on
    Saved,      // 保存: the room row and the panel's row written, go on
    Discarded,  // 不保存: go on without them
    Kept,       // 取消, or a save its checks refused: stay where the user was
};

// Before the dialog closes, another room is shown or the project changes:
// the question, asked only when something was typed; none when nothing was.
std::optional<SaveChoice> askToSaveTypedInput(const TypedInput& input, Reporter& report);
// 保存: the room row first, then the panel's row, each with its own checks;
// false when a check refused one.
bool saveTypedInput(const ProjectPaths& project, const TypedInput& input, Reporter& report);
// The question and then the save.
TypedOutcome settleTypedInput(const ProjectPaths& project, const TypedInput& input, Reporter& report);

}  // namespace qinglan
