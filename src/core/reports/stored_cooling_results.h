// The results of a project's last cooling run, as a dialog shows them when it
// opens: rom.dat is the project's own, while the shared ACLoading holds the
// rooms of whichever project was calculated last.
#pragma once

#include <optional>

#include "cooling/results/room_results.h"
#include "project/project_paths.h"

namespace qinglan {

inline constexpr const char* notCalculatedText = "本工程尚未计算";

// The project's rom.dat holds at least one room: a cooling run has been done.
bool hasCoolingResults(const ProjectContext& project);

// The rows of ACLoading with the building summary when they are this
// project's results; empty when the project has none (no rooms in rom.dat, or
// ACLoading holds another project's, as the reports tell it). Throws StoreError on an unreadable file.
std::optional<RoomResults> storedCoolingResults(const ProjectContext& project);

}  // namespace qinglan
