// The request of a report as qtz takes it on its command line, shared by qtz
// and the book program qtz-book.
#pragma once

#include <optional>
#include <string>

#include "reports/report_request.h"

namespace qtz {

// --rooms A-B or --floors A-B (at most one) and --descending, for the file
// `output`; empty, with its message on standard error, when the range is
// written wrongly (a usage error).
std::optional<qinglan::ReportRequest> reportRequest(const std::string& output, const std::string& rooms,
                                                    const std::string& floors, bool descending);

}  // namespace qtz
