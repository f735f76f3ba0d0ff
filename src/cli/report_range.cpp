/*
 * Turns the range options of the command line into a report request. A range is split at its dash
 * and kept as text, since nothing here checks that its ends are numbers. Rooms and floors exclude
 * each other; with neither, the request keeps its default range. Errors go straight to standard
 * error and give no request.
 */
#include "report_range.h"

#include <iostream>

namespace qtz {

namespace {

// "A-B" into the two boxes of a range.
bool splitRange(const std::string& text, std::string& from, std::string& to) {
    // The search starts at the second character so that a leading minus stays with the first
    // number: "-2-5" gives "-2" and "5", and "-2--1" gives "-2" and "-1".
    const auto dash = text.find('-', 1);
    if (dash == std::string::npos) return false;
    from = text.substr(0, dash);
    to = text.substr(dash + 1);
    return true;
}

}  // namespace

std::optional<qinglan::ReportRequest> reportRequest(const std::string& output, const std::string& rooms,
                                                    const std::string& floors, bool descending) {
    qinglan::ReportRequest request;
    request.file = output;
    request.descending = descending;
    if (!rooms.empty() && !floors.empty()) {
        std::cerr << "错误: --rooms 和 --floors 只能选一个\n";
        return std::nullopt;
    }
    if (!rooms.empty()) {
        request.range.range = qinglan::ChartRange::Rooms;
        if (!splitRange(rooms, request.range.roomFrom, request.range.roomTo)) {
            std::cerr << "错误: --rooms 应写为 A-B\n";
            return std::nullopt;
        }
    }
    if (!floors.empty()) {
        request.range.range = qinglan::ChartRange::Floors;
        if (!splitRange(floors, request.range.floorFrom, request.range.floorTo)) {
            std::cerr << "错误: --floors 应写为 A-B\n";
            return std::nullopt;
        }
    }
    return request;
}

}  // namespace qtz
