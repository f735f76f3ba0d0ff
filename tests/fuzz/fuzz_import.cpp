// Interchange files: import, then export; a project that imports must export
// a file that imports back to the very same export.
#include <cstdlib>
#include <string>

#include "base/recording_reporter.h"
#include "fuzz_scratch.h"
#include "project/interchange.h"
#include "project/project_files.h"

using namespace qinglan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& s = fuzz::scratch();
    ProjectContext context;
    context.dataDir = s.data();
    RecordingReporter report;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!importProject(context, s.path() / "a.QTZ", text, report).ok()) return 0;
    ProjectContext a = context;
    if (!openProject(a, s.path() / "a.QTZ", report).ok()) std::abort();
    const std::string exported = exportProject(a);
    if (!importProject(context, s.path() / "b.QTZ", exported, report).ok()) std::abort();
    ProjectContext b = context;
    if (!openProject(b, s.path() / "b.QTZ", report).ok() || exportProject(b) != exported) std::abort();
    return 0;
}
