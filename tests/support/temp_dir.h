// A temporary data directory holding the templates, removed at the end of a test.
#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "project/templates.h"

namespace qinglan::testing {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("qinglan-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A data directory with every template and empty table, as the build ships it.
class TempDataDir : public TempDir {
public:
    TempDataDir() { writeShippedTemplates(path()); }
};

}  // namespace qinglan::testing
