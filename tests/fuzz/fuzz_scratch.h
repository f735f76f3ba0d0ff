// A folder for the files of one fuzzing process, with the shipped templates,
// removed when the process ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <unistd.h>

#include "project/templates.h"

namespace qinglan::fuzz {

class Scratch {
public:
    Scratch() : path_(std::filesystem::temp_directory_path() / ("qinglan-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_ / "data");
        writeShippedTemplates(path_ / "data");
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path data() const { return path_ / "data"; }
    // Writes the bytes as a file of the folder and returns its path.
    std::filesystem::path file(const char* name, std::string_view bytes) const {
        std::ofstream(path_ / name, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
        return path_ / name;
    }

private:
    std::filesystem::path path_;
};

inline const Scratch& scratch() {
    static const Scratch s;
    return s;
}

}  // namespace qinglan::fuzz
