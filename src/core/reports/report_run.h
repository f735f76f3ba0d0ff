// The run every report shares, from the dialog's request to its file:
//   1. the range and the file name checked, then the report's own boxes;
//   2. the report's own results read (nothing there stops it), and when they are
//      older than the data, gone on with only as the request says;
//   3. the rooms of the range chosen among them, in the order asked for;
//   4. what those rooms need before the file is touched;
//   5. an existing file replaced only when the user agrees;
//   6. the report's body, which writes the file and puts it in place;
// then what was written: the rooms chosen and the file.
// A failed read or write on any step stops the report with its message.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "reports/report_request.h"
#include "reports/report_written.h"
#include "store/store_error.h"

namespace qinglan {

template <class Results, class Room>
struct ReportSteps {
    // The report's own boxes (page length, ticked columns); false stops (reported).
    std::function<bool()> check = [] { return true; };
    // The report's own results; nothing stops (reported).
    std::function<std::optional<Results>()> read;
    // What changed since the run that made the results; empty for current ones or a report of no run.
    std::function<std::vector<std::string>()> changedSinceRun = [] { return std::vector<std::string>{}; };
    // The rooms among the results and the number of each.
    std::function<const std::vector<Room>&(const Results&)> rooms;
    std::function<int64_t(const Room&)> roomNo;
    // Work on the chosen rooms that may still stop the report; false stops (reported).
    std::function<bool(Results&, const std::vector<const Room*>&)> prepare = [](Results&,
                                                                                const std::vector<const Room*>&) {
        return true;
    };
    std::function<Result(const Results&, const std::vector<const Room*>&)> write;
};

template <class Results, class Room>
Written runReport(const ReportRequest& request, Reporter& report, const ReportSteps<Results, Room>& steps) {
    return stopOnStoreError(report, [&]() -> Written {
        const auto range = checkRequest(request, report);
        if (!range || !steps.check()) return std::nullopt;
        auto results = steps.read();
        if (!results || !acceptResultsAge(steps.changedSinceRun(), request.stale, report)) return std::nullopt;
        const auto chosen = selectRooms(steps.rooms(*results), *range, request.descending, steps.roomNo, report);
        if (!chosen || !steps.prepare(*results, *chosen)) return std::nullopt;
        if (!confirmOverwrite(request.file, report)) return std::nullopt;
        if (!steps.write(*results, *chosen)) return std::nullopt;
        return ReportWritten{chosen->size(), request.file};
    });
}

}  // namespace qinglan
