// The data directory: where it lives and how it is filled from the data
// shipped with the build.
#pragma once

#include <filesystem>

namespace qinglan {

// QTDB_DIR when set, else the user's data location (~/.local/share/qinglan/QTDB).
std::filesystem::path dataDirectory();
// QINGLAN_SHIPPED_DIR when set, else beside the program (../share/qinglan/QTDB,
// which is the build's own copy for a program in the build tree), else under
// the install prefix.
std::filesystem::path shippedDataDirectory();

// Creates the data directory on first start; later copies in a shipped file
// that is missing and replaces a file no command writes when the shipped one
// differs. Tables a user edits are never replaced. Throws StoreError.
void installDataDirectory(const std::filesystem::path& shipped, const std::filesystem::path& target);

// The data directory, made ready; what every program calls at start.
std::filesystem::path prepareDataDirectory();

}  // namespace qinglan
