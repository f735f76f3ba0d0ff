#include <gtest/gtest.h>

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "store/overlapped_rows.h"
#include "store/table_digest.h"

using namespace qinglan;

namespace {

std::vector<RowView::Cell> sampleRow() {
    return {
        {SQLITE_INTEGER, -1001, 0, {}}, {SQLITE_FLOAT, 0, -2.5, {}}, {SQLITE_TEXT, 0, 0, "办公室"},
        {SQLITE_NULL, 0, 0, {}},        {SQLITE_TEXT, 0, 0, ""},      {SQLITE_BLOB, 0, 0, {}},
        {SQLITE_TEXT, 0, 0, "1234567"},
    };
}

}  // namespace

// The digest a run takes beside its read is the one the serial definition
// gives, so that digests stored by earlier runs still match: cells of every
// kind over many blocks, and a row longer than a block between them, which
// must come in its turn.
TEST(OverlappedRows, HandsEveryRowOnInTurn) {
    const std::string longText(1200 * 1024, 'x');
    std::vector<RowView::Cell> row = sampleRow();
    ContentDigest serial, overlapped;
    std::vector<int64_t> order;
    std::vector<size_t> textSizes;
    {
        OverlappedRows side(row.size(), [&](const RowView::Cell* cells) {
            addRowDigest(overlapped, cells, row.size());
            order.push_back(cells[0].integer);
            textSizes.push_back(cells[4].text.size());
        });
        for (int r = 0; r < 20000; ++r) {
            row[0].integer = r;
            row[4].text = r == 7000 ? std::string_view(longText) : std::string_view();
            addRowDigest(serial, row.data(), row.size());
            side.add(row.data());
        }
        side.finish();
    }
    EXPECT_EQ(overlapped.value(), serial.value());
    ASSERT_EQ(order.size(), 20000u);
    for (int r = 0; r < 20000; ++r) {
        ASSERT_EQ(order[r], r);
        ASSERT_EQ(textSizes[r], r == 7000 ? longText.size() : 0u);
    }
}

// A consumer's failure stops the rows at the next one added and is what
// finish() throws; the rows after it are never consumed.
TEST(OverlappedRows, AConsumersFailureStopsTheRows) {
    std::vector<RowView::Cell> row = sampleRow();
    int64_t last = -1;
    OverlappedRows side(row.size(), [&](const RowView::Cell* cells) {
        if (cells[0].integer == 500) throw std::runtime_error("row 500");
        last = cells[0].integer;
    });
    int added = 0;
    try {
        for (int r = 0; r < 200000; ++r, ++added) {
            row[0].integer = r;
            side.add(row.data());
        }
        side.finish();
        FAIL() << "no failure thrown";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "row 500");
    }
    EXPECT_EQ(last, 499);
    EXPECT_LT(added, 200000);
}
