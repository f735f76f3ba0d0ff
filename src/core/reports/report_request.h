// What every output dialog collects before it writes: the range of rooms, the
// order and the file name, checked in that order before anything is written.
#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/reporter.h"
#include "cooling/results/hourly_chart.h"
#include "project/run_digest.h"

namespace qinglan {

// What an output does with results older than the data: the desktop asks; qtz
// refuses unless told to accept them. Accepted ones carry the mark in their header.
enum class StaleResults { Ask, Refuse, Accept };

inline constexpr const char* staleOutputQuestion = "计算结果早于最近的数据修改，是否仍然输出？";
inline constexpr const char* staleResultsMark = "计算结果早于最近的数据修改";

struct ReportRequest {
    ChartChoice range;        // the range radios and boxes as typed
    bool descending = false;  // "按房间号降序排列"
    std::string file;         // the file name box
    StaleResults stale = StaleResults::Ask;
};

// Goes on with results whose run read other data than the project holds now
// (`changed` names what changed) only as the request says.
Result acceptResultsAge(const std::vector<std::string>& changed, StaleResults rule, Reporter& report);
// The same for the last run of `kind`, as the hourly chart shows its results.
// Throws StoreError when an input cannot be read.
Result acceptResultsAge(const ProjectPaths& paths, CalculationKind kind, StaleResults rule, Reporter& report);

// The range boxes as whole numbers, then a file name; nothing when a check
// stopped (reported).
std::optional<RoomNumbers> checkRequest(const ReportRequest& request, Reporter& report);

// "每页行数：" as a whole number of at least 1; nothing when it is not (reported).
std::optional<size_t> checkPageLines(std::string_view typed, Reporter& report);

// The rooms of the range sorted by room number as chosen (equal numbers keep
// their order); an error when none is left.
template <class T, class NumberOf>
std::optional<std::vector<const T*>> selectRooms(const std::vector<T>& all, const RoomNumbers& range,
                                                 bool descending, NumberOf numberOf, Reporter& report) {
    std::vector<const T*> chosen;
    for (const auto& room : all)
        if (range.contains(numberOf(room))) chosen.push_back(&room);
    if (chosen.empty()) {
        report.error(noRoomsInRange);
        return std::nullopt;
    }
    std::stable_sort(chosen.begin(), chosen.end(), [&](const T* a, const T* b) {
        return descending ? numberOf(*a) > numberOf(*b) : numberOf(*a) < numberOf(*b);
    });
    return chosen;
}

// An existing file is replaced only when the user agrees.
Result confirmOverwrite(const std::filesystem::path& file, Reporter& report);

// A proposed output name: the output name base (the project's base path, or a
// file chosen with browse without its extension) followed by the report's suffix.
std::filesystem::path proposedOutputName(const std::filesystem::path& outputBase, const std::string& suffix);
// The output name base a chosen file leaves: the file without its extension.
std::filesystem::path outputBaseOf(const std::filesystem::path& chosenFile);

}  // namespace qinglan
