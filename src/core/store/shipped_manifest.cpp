/*
 * Makes, saves and reloads a list of files with their sizes and content hashes. manifestOf walks
 * the catalogue and has each file found there read and hashed; writeManifest saves the list as one
 * line of text per file, and readManifest parses those lines back. textOf and readManifest share
 * one line format and must change together. Manifests are compared entry by entry, so the order in
 * which manifestOf adds files matters as much as their content.
 */
#include "store/shipped_manifest.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include <fmt/format.h>

#include "store/catalogue.h"
#include "store/file_helpers.h"
#include "store/store_error.h"

namespace qinglan {

namespace fs = std::filesystem;

namespace {

std::uint64_t fnv1a(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw StoreError(fmt::format("无法读取文件 {}", file.string()));
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a 64-bit offset basis
    char buffer[65536];
    // The last read normally stops short and fails, yet gcount still gives the bytes it got. A
    // file of 70000 bytes takes passes of 65536 and 4464, then a read of 0 ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            // Without the cast a byte from 0x80 up could be sign-extended and change the upper
            // bits of the hash as well.
            hash ^= static_cast<unsigned char>(buffer[i]);
            hash *= 1099511628211ull;  // FNV 64-bit prime
        }
    }
    return hash;
}

void addFile(ShippedManifest& manifest, const fs::path& shipped, const std::string& relative) {
    fs::path file = shipped / relative;
    manifest.push_back({relative, fs::file_size(file), fnv1a(file)});
}

std::string textOf(const ShippedManifest& manifest) {
    std::string text;
    // The hash is padded to 16 digits because readManifest refuses a shorter one.
    for (const auto& f : manifest) text += fmt::format("{:016x} {} {}\n", f.hash, f.size, f.path);
    return text;
}

}  // namespace

ShippedManifest manifestOf(const fs::path& shipped) {
    ShippedManifest manifest;
    for (const auto& entry : catalogue()) {
        fs::path from = shipped / entry.path;
        if (entry.kind != FileKind::HelpPages) {
            if (fs::is_regular_file(from)) addFile(manifest, shipped, entry.path);
            continue;
        }
        if (!fs::is_directory(from)) continue;
        std::vector<std::string> pages;
        for (const auto& page : fs::directory_iterator(from))
            pages.push_back(entry.path + "/" + page.path().filename().string());
        // A directory is listed in no fixed order; sorting gives the same pages the same manifest.
        std::sort(pages.begin(), pages.end());
        for (const auto& page : pages) addFile(manifest, shipped, page);
    }
    return manifest;
}

std::optional<ShippedManifest> readManifest(const fs::path& file) {
    if (!fs::is_regular_file(file)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    ShippedManifest manifest;
    std::string line;
    while (std::getline(in, line)) {
        // "<16 hex digits> <size> <path>"
        ShippedFile f;
        const char* end = line.data() + line.size();
        auto hash = std::from_chars(line.data(), end, f.hash, 16);
        // The end of the line is tested before the character after the hash is read, so a line cut
        // off there is refused without reading past it.
        if (hash.ec != std::errc() || hash.ptr != line.data() + 16 || hash.ptr == end || *hash.ptr != ' ')
            return std::nullopt;
        auto size = std::from_chars(hash.ptr + 1, end, f.size);
        if (size.ec != std::errc() || size.ptr == end || *size.ptr != ' ' || size.ptr + 1 == end) return std::nullopt;
        // The path is the whole rest of the line, so it may contain spaces.
        f.path.assign(size.ptr + 1, end);
        manifest.push_back(std::move(f));
    }
    return manifest;
}

void writeManifest(const ShippedManifest& manifest, const fs::path& file) {
    if (auto present = readManifest(file); present && *present == manifest) return;
    fs::path temporary = temporaryBeside(file);
    {
        std::ofstream out(temporary, std::ios::binary);
        out << textOf(manifest);
        // Closing flushes what is still buffered, so a full disk shows in the test below and the
        // old manifest stays in place.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw StoreError(fmt::format("无法写入文件 {}", file.string()));
        }
    }
    moveIntoPlace(temporary, file);
}

const ShippedFile* findShipped(const ShippedManifest& manifest, const std::string& path) {
    auto it = std::find_if(manifest.begin(), manifest.end(), [&](const ShippedFile& f) { return f.path == path; });
    // The pointer leads into the caller's vector and holds until that vector is changed or
    // destroyed.
    return it == manifest.end() ? nullptr : &*it;
}

}  // namespace qinglan
