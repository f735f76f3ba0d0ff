// Importing a gbXML building model as a new project: read, map, and write
// through the same whole-project replacement as the interchange import.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "gbxml/import_summary.h"
#include "project/project_paths.h"
#include "base/reporter.h"

namespace qinglan {

// As typed: both empty take what the file says.
struct GbxmlImportOptions {
    std::string place;  // a city of the climate table instead of the station nearest to the file's location
    std::string north;  // true-north angle, degrees, instead of the file's CADModelAzimuth
    bool replaceConfirmed = false;  // an existing project file is replaced without asking
};

// Creates `projectFile` from the templates and fills it from the gbXML file;
// `summary` tells what was imported. A file that is not gbXML, or a building
// the project cannot hold, is reported naming the element, and nothing is written.
Result importGbxml(const ProjectContext& context, const std::filesystem::path& projectFile,
                   const std::filesystem::path& gbxmlFile, const GbxmlImportOptions& options,
                   gbxml::ImportSummary& summary, Reporter& report);

}  // namespace qinglan
