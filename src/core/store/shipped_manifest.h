// The list of shipped data files with their sizes and content hashes. The build
// writes it beside the shipped data; start-up compares it with the copy kept in
// the data directory since the last installation, so that an unchanged
// installation is confirmed by reading two small files and the sizes of the
// installed ones, not the content of every file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qinglan {

struct ShippedFile {
    std::string path;  // relative to the data directory, '/' separated
    std::uintmax_t size = 0;
    std::uint64_t hash = 0;  // FNV-1a of the content
    bool operator==(const ShippedFile&) const = default;
};
using ShippedManifest = std::vector<ShippedFile>;

namespace files {
inline constexpr const char* shippedManifest = "shipped.manifest";     // beside the shipped data
inline constexpr const char* installedManifest = ".installed.manifest"; // in the data directory
}  // namespace files

// Every file of the catalogue present in `shipped`, each one read whole.
ShippedManifest manifestOf(const std::filesystem::path& shipped);
// Empty when the file is missing or not a manifest: the caller then compares contents.
std::optional<ShippedManifest> readManifest(const std::filesystem::path& file);
// Written whole through a temporary name; left untouched when it already holds this manifest.
void writeManifest(const ShippedManifest& manifest, const std::filesystem::path& file);

const ShippedFile* findShipped(const ShippedManifest& manifest, const std::string& path);

}  // namespace qinglan
