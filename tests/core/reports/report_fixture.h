// A new project in a temporary data directory, with the rows each report test
// puts into its tables, and the file a report wrote read back.
#pragma once

#include <fstream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

#include "base/gb2312.h"
#include "base/recording_reporter.h"
#include "params/system_record.h"
#include "project/project_files.h"
#include "store/catalogue.h"
#include "store/schema.h"
#include "store/table.h"
#include "support/temp_dir.h"

namespace qinglan::testing {

struct ReportProject : ::testing::Test {
    TempDataDir data;
    TempDir work;
    ProjectContext context;
    RecordingReporter report;

    ReportProject() {
        context.dataDir = data.path();
        RecordingReporter quiet;
        if (!newProject(context, work / "office.QTZ", quiet)) throw std::runtime_error("no project");
        auto system = SystemRecord::read(context.paths.sys);
        system.Province = "北京";
        system.City = "北京";
        system.BuildingName = "办公楼";
        system.TotalArea = 100;
        system.SafetyFactor = 1.1;
        system.write(context.paths.sys);
    }

    // Rows given as (field, value) lists, appended in order.
    using Fields = std::vector<std::pair<const char*, Value>>;
    static void append(const std::filesystem::path& file, const Schema& schema, const std::vector<Fields>& rows) {
        Table table(file, schema);
        std::vector<Row> stored;
        for (const auto& fields : rows) {
            Row row = table.newRow();
            for (const auto& [field, value] : fields) row.set(field, value);
            stored.push_back(row);
        }
        table.appendAll(stored);
    }

    static std::string bytesOf(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // UTF-8 lines as a report file holds them: GB2312, each line ended by CR LF.
    static std::string asWritten(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const auto& line : lines) bytes += *toGb2312(line) + "\r\n";
        return bytes;
    }
};

}  // namespace qinglan::testing
