// What an editing operation did, in one line with its counts: the status bar
// says it after the dialog closes, qtz prints it.
#pragma once

#include <string>

#include "surfaces/editing/batch_change.h"
#include "surfaces/editing/copy_rooms.h"
#include "surfaces/editing/delete_rooms.h"
#include "surfaces/editing/floor_heights.h"
#include "surfaces/editing/rotation.h"

namespace qinglan {

std::string copySummary(const CopyOutcome& outcome);
std::string deleteSummary(const DeleteOutcome& outcome);
std::string changeSummary(const ChangeOutcome& outcome, int64_t faceNo);
std::string rotationSummary(const RotationOutcome& outcome);
// The building's front is not turned with its walls, and new walls take their
// default width from it: after a turn the user is told which it still is.
void tellFrontKept(const std::filesystem::path& sys, const RotationOutcome& outcome, Reporter& report);
std::string floorHeightSummary(const FloorHeightOutcome& outcome, const std::string& height);

}  // namespace qinglan
