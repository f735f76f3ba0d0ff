/*
 * Checks two string rules on report paths: a suffix is appended to the base as it stands, and only
 * the file name's final extension is removed.
 */
#include <gtest/gtest.h>

#include "reports/report_request.h"

namespace qinglan::testing {

namespace {

TEST(OutputNames, SuffixAfterTheBaseDotsInFoldersAndNamesKept) {
    struct Case {
        const char *base, *suffix, *proposed;
    };
    for (auto [base, suffix, proposed] :
         {Case{"/home/li/jobs/hotel", "采暖负荷.txt", "/home/li/jobs/hotel采暖负荷.txt"},
          Case{"/home/li/.local/proj.2/office.v2", "冷负荷.xlsx", "/home/li/.local/proj.2/office.v2冷负荷.xlsx"}})
        EXPECT_EQ(proposedOutputName(base, suffix).string(), proposed);
}

TEST(OutputNames, ABrowsedFileLeavesItsNameWithoutTheExtension) {
    struct Case {
        const char *chosen, *base;
    };
    // Of office.v2.xlsx only .xlsx goes. The dot in .local belongs to a folder, so the name a
    // stays whole.
    for (auto [chosen, base] : {Case{"/out/result.txt", "/out/result"}, Case{"/out/office.v2.xlsx", "/out/office.v2"},
                                Case{"/home/li/.local/a", "/home/li/.local/a"}})
        EXPECT_EQ(outputBaseOf(chosen).string(), base);
}

}  // namespace

}  // namespace qinglan::testing
