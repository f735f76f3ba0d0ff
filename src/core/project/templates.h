// The template files and empty shared tables of a new data directory.
#pragma once

#include <filesystem>

namespace qinglan {

// Writes every template, every empty table of the catalogue and the template
// records into `dir`, replacing what is there. Reference files and help pages
// are added by their own build steps.
void writeShippedTemplates(const std::filesystem::path& dir);

}  // namespace qinglan
