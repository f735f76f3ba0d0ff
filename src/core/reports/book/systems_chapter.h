// The book's chapter of the air systems: the method as computed, and per
// system its summary, the supply of its rooms, the process states and the
// psychrometric chart, from the same tables the dialog shows.
#pragma once

#include "project/project_paths.h"
#include "reports/book/book_document.h"

namespace qinglan {

// Nothing (false) when the project has no systems; the reason in place of
// the results when they cannot be computed (no or stale cooling results).
bool addSystemsChapter(book::Document& doc, const ProjectContext& project, const std::string& heading);

}  // namespace qinglan
