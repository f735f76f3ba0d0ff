// Deleting all rows of a range of rooms or of floors.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/reporter.h"

namespace qinglan {

enum class DeleteMode { Rooms, Floors };

struct DeleteTexts {
    DeleteMode mode = DeleteMode::Rooms;
    std::string from, to;
};

struct DeleteOutcome {
    bool done = false;           // false: stopped, the user has been told why
    std::vector<int64_t> rooms;  // the rooms in the range that have rows, ascending
    size_t rows = 0;             // rows deleted
};

inline constexpr const char* deleteQuestion = "确实要删除这些数据码?";

// Asks first; a reversed range or one without rows deletes nothing. One transaction.
DeleteOutcome deleteRooms(const std::filesystem::path& facec, const DeleteTexts& typed, Reporter& report);

}  // namespace qinglan
