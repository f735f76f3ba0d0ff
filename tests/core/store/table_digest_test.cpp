#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "store/table_digest.h"

using namespace qinglan;

// The digest a run takes on the side is the one the serial definition gives,
// so that digests stored by earlier runs still match: cells of every kind over
// many blocks, and a text longer than a block between them.
TEST(OverlappedTableDigest, GivesTheDigestOfTheCellsInTurn) {
    const std::string longText(300 * 1024, 'x');
    std::vector<RowView::Cell> row = {
        {SQLITE_INTEGER, -1001, 0, {}}, {SQLITE_FLOAT, 0, -2.5, {}}, {SQLITE_TEXT, 0, 0, "办公室"},
        {SQLITE_NULL, 0, 0, {}},        {SQLITE_TEXT, 0, 0, ""},      {SQLITE_BLOB, 0, 0, {}},
        {SQLITE_TEXT, 0, 0, "1234567"},
    };
    ContentDigest serial, overlapped;
    {
        OverlappedTableDigest side(overlapped);
        for (int r = 0; r < 20000; ++r) {
            row[0].integer = r;
            if (r == 7000) row[4].text = longText;
            if (r == 7001) row[4].text = "";
            beginRowDigest(serial);
            side.beginRow();
            for (const auto& cell : row) {
                addCellDigest(serial, cell);
                side.addCell(cell);
            }
        }
        side.finish();
    }
    EXPECT_EQ(overlapped.value(), serial.value());
}
