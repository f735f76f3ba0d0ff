// The project's own envelope library: copies of the shared library's rows
// chosen for the project, which the defaults and the surface input offer.
#pragma once

#include <string>

#include "refdb/library/envelope_library.h"

namespace qinglan {

// Take: appends a copy of the first shared row of the kind named as selected;
// a name the project already has for the kind is not copied again, silently.
Result takeIntoProject(const LibraryTable& shared, const LibraryTable& project, LibraryKind kind,
                       const std::string& selectedName, Reporter& report);

// Remove: deletes the first project row of the kind named as selected, without asking.
Result removeFromProject(const LibraryTable& project, LibraryKind kind, const std::string& selectedName,
                         Reporter& report);

}  // namespace qinglan
