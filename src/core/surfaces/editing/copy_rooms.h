// Copying all rows of one room to a range of room numbers, or of one floor
// to a range of floors, through the copy scratch table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/reporter.h"

namespace qinglan {

enum class CopyMode { Room, Floor };

struct CopyTexts {
    CopyMode mode = CopyMode::Room;
    std::string source;    // room number (matched as text) or floor number
    std::string from, to;  // target room numbers or floors
    // "按目标楼层层高调整高度": room rows, external and internal walls as high
    // as the source floor take the target floor's height, as a floor-height
    // change would give them. Off, every field is copied as it is.
    bool adjustHeights = false;
};

struct CopyOutcome {
    bool done = false;                 // false: stopped, the user has been told why
    std::vector<int64_t> rooms;        // the rooms written, in the order of their copies
    size_t rows = 0;                   // rows appended
    std::vector<int64_t> overwritten;  // target rooms that had rows: replaced, or kept by a No
    size_t heightsAdjusted = 0;        // copied rows given their floor's height
};

inline constexpr const char* overwriteQuestion = "已有要复制房间的数据,原有数据将被覆盖,继续吗?";

// The copies go to the end of the table in source order; a target room that
// had rows is replaced whole after one question. One transaction. The floor
// table is read only to adjust heights.
CopyOutcome copyRooms(const std::filesystem::path& facec, const std::filesystem::path& floors,
                      const std::filesystem::path& scratch, const CopyTexts& typed, Reporter& report);

}  // namespace qinglan
