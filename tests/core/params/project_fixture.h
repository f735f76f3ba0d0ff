// A new project in a temporary data directory, for the dialogs' operations.
#pragma once

#include <gtest/gtest.h>

#include "base/recording_reporter.h"
#include "project/project_files.h"
#include "store/record_file.h"
#include "support/temp_dir.h"

namespace qinglan::testing {

struct ProjectFixture : ::testing::Test {
    TempDataDir data;
    TempDir work;
    ProjectContext context;
    RecordingReporter report;

    ProjectFixture() {
        context.dataDir = data.path();
        RecordingReporter quiet;
        if (!newProject(context, work / "office.QTZ", quiet)) throw std::runtime_error("no project");
    }
    const ProjectPaths& paths() const { return context.paths; }

    std::vector<unsigned char> sysBytes() const { return readRecord(paths().sys, 312).bytes(); }

    // A record whose every byte differs from its neighbours, so that a
    // byte written by mistake shows.
    void fillSysWithPattern() const {
        std::vector<unsigned char> bytes(312);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 37 + 11);
        writeRecord(paths().sys, RecordBuffer(bytes));
    }
};

}  // namespace qinglan::testing
