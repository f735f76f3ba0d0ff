#include "reports/cooling_ownership.h"

#include <gtest/gtest.h>

#include "store/schema.h"

namespace qinglan::testing {

namespace {

RoomRecord room(int32_t number, double peak) {
    RoomRecord r;
    r.RoomNo = number;
    r.Peak = peak;
    return r;
}

Row row(int64_t number, double peak) {
    Row r(schemas::ACLoading());
    r.set("RoomNo", number).set("LoadMax", peak);
    return r;
}

TEST(CoolingResultsMatch, SameRoomsInTheSameOrderWithTheSamePeaks) {
    const std::vector<RoomRecord> rooms = {room(1001, 1200.25), room(1002, 800)};
    struct Case {
        std::vector<Row> rows;
        bool match;
        const char* what;
    };
    for (const auto& c : {Case{{row(1001, 1200.25), row(1002, 800)}, true, "the same"},
                          Case{{row(1001, 1200.254), row(1002, 800)}, true, "rounded to the table's decimals"},
                          Case{{row(1002, 800), row(1001, 1200.25)}, false, "another order"},
                          Case{{row(1001, 1200.25)}, false, "fewer rooms"},
                          Case{{row(1001, 1200.25), row(1003, 800)}, false, "another room"},
                          Case{{row(1001, 1200.25), row(1002, 801)}, false, "another peak"}})
        EXPECT_EQ(coolingResultsMatch(c.rows, rooms), c.match) << c.what;
    EXPECT_TRUE(coolingResultsMatch({}, {}));
}

}  // namespace

}  // namespace qinglan::testing
