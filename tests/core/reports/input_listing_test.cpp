/*
 * Writes a listing of a project's stored surface rows and checks its bytes, the choice of rooms
 * and the refusals. The fixture fills one small table, and request() builds the report request
 * that each test varies. The first test compares the entire file, the second reads back only the
 * room headings, and the third makes sure that a refused request leaves an existing file as it
 * was.
 */
#include "reports/input_listing.h"

#include "report_fixture.h"

namespace qinglan::testing {

namespace {

// What a column holds depends on FaceNo: K is a length of 6 m in a room row (0), the glass
// thickness in the window row (2), the water temperature in row 10 and the hour work ends in row
// 6.
struct InputListing : ReportProject {
    InputListing() {
        // A room row after one of its surfaces, a water surface, a room of
        // another floor before it, and surfaces of a room without a room row.
        append(context.paths.facec, schemas::AC_Face(),
               {{{"RoomNo", int64_t{2001}}, {"FaceNo", int64_t{0}}, {"RoomName", "会议室"}, {"K", 6.0},
                 {"Width", 5.0}, {"Height", 3.0}, {"K4", 0.0}, {"K1", 26.0}, {"K2", 60.0}, {"K3", 30.0}},
                {{"RoomNo", int64_t{1001}}, {"FaceNo", int64_t{2}}, {"Width", 1.5}, {"Height", 1.2}, {"K", 6.0},
                 {"Direction", "南"}, {"K1", 2.0}, {"Type1", "单层钢窗"}, {"Type2", "无内遮阳"}, {"Type3", "无外遮阳"}},
                {{"RoomNo", int64_t{1001}}, {"FaceNo", int64_t{0}}, {"RoomName", "办公室"}, {"K", 4.0},
                 {"Width", 3.5}, {"Height", 2.8}, {"K4", 14.0}, {"K1", 25.0}, {"K2", 55.0}, {"K3", 20.0}},
                {{"RoomNo", int64_t{1001}}, {"FaceNo", int64_t{10}}, {"Width", 1.0}, {"Height", 2.0}, {"K", 30.0}},
                {{"RoomNo", int64_t{1001}}, {"FaceNo", int64_t{6}}, {"Width", 3.0}, {"Height", 8.0}, {"K", 18.0},
                 {"Direction", "静坐"}, {"K1", 0.9}},
                {{"RoomNo", int64_t{3001}}, {"FaceNo", int64_t{1}}, {"Width", 4.0}, {"Height", 3.0}}});
    }
    // Floor limits and room limits have separate boxes in the request. For All, the blank limits
    // land in the room boxes.
    ReportRequest request(ChartRange range = ChartRange::All, std::string from = "", std::string to = "") {
        ReportRequest r;
        r.file = (work / "listing.txt").string();
        r.range.range = range;
        (range == ChartRange::Floors ? r.range.floorFrom : r.range.roomFrom) = from;
        (range == ChartRange::Floors ? r.range.floorTo : r.range.roomTo) = to;
        return r;
    }
};

// Rooms come out sorted by number, but the rows within a room keep their table order, so the
// window stands before the room's own line. Room 3001 has no room row and is not listed. The area
// is the stored K4, which is why room 2001 shows 0.00 despite its 6 by 5 m.
TEST_F(InputListing, ListsEveryRowOfEachRoomInTableOrderInGb2312WithCrLf) {
    ASSERT_TRUE(writeInputListing(context, request(), report));
    const std::string spaces(32, ' ');
    EXPECT_EQ(bytesOf(work / "listing.txt"),
              asWritten({
                  spaces + "传热面原始输入数据",
                  spaces + "==================",
                  " ",
                  " ",
                  "  房间编号： 1001",
                  "  ----------------",
                  "  外窗  宽:1.50  高:1.20  玻璃厚度:6  朝向:南  窗户个数:2  窗户类型:单层钢窗  内遮阳:无内遮阳  外遮阳:无外遮阳",
                  "  房间参数  长:4.00  宽:3.50  高:2.80  面积:14.00  设计温度:25.0  相对湿度:55.0  新风标准:20",
                  "  水槽  宽:1.00  长:2.00  水表温度:30.0",
                  "  人员  人数:3  上班时间:8.0  下班时间:18.0  劳动强度:静坐  群集系数:0.90",
                  " ",
                  "  房间编号： 2001",
                  "  ----------------",
                  "  房间参数  长:6.00  宽:5.00  高:3.00  面积:0.00  设计温度:26.0  相对湿度:60.0  新风标准:30",
              }));
    // 传 is B4 AB in GB2312.
    EXPECT_EQ(bytesOf(work / "listing.txt").substr(32, 2), "\xB4\xAB");
}

TEST_F(InputListing, RangeAndOrderChooseTheRooms) {
    struct Case {
        ChartRange range;
        const char *from, *to;
        bool descending;
        std::vector<std::string> rooms;
    };
    // Floor 1 takes in 1001 but not 2001, and a room range includes its upper end: 1002 to 2001
    // gives 2001.
    for (const auto& c : {Case{ChartRange::All, "", "", true, {"2001", "1001"}},
                          Case{ChartRange::Floors, "1", "1", false, {"1001"}},
                          Case{ChartRange::Rooms, "1002", "2001", false, {"2001"}}}) {
        auto r = request(c.range, c.from, c.to);
        r.descending = c.descending;
        // From the second case on the file already exists, and the question about overwriting it
        // must be answered with yes.
        report.answer = true;
        ASSERT_TRUE(writeInputListing(context, r, report));
        std::istringstream text(fromGb2312(bytesOf(work / "listing.txt")));
        std::vector<std::string> rooms;
        // The lines end in CR LF and getline leaves the CR in place; taking just four characters
        // after the heading keeps it out of the room number.
        for (std::string line; std::getline(text, line);)
            if (line.starts_with("  房间编号： ")) rooms.push_back(line.substr(std::string("  房间编号： ").size(), 4));
        EXPECT_EQ(rooms, c.rooms) << c.from << "-" << c.to;
    }
}

TEST_F(InputListing, StopsBeforeTouchingTheOldFile) {
    const auto file = work / "listing.txt";
    std::ofstream(file) << "old";
    struct Case {
        ReportRequest request;
        bool answer;
        std::string message;  // "" for the refused overwrite question
    };
    auto noFile = request();
    // A name of blanks counts as no name.
    noFile.file = " ";
    // Only the last case gets as far as being refused by the answer, so it alone reports no error.
    // A range with one limit blank is refused rather than left open.
    std::vector<Case> cases = {{request(ChartRange::Floors, "1", ""), true, "请输入楼层范围！"},
                               {request(ChartRange::Rooms, "", "2"), true, "请输入房间范围！"},
                               {request(ChartRange::Rooms, "1x", "2"), true, "'1x' 不是有效的整数。"},
                               {noFile, true, "请输入结果输出文件名！"},
                               {request(ChartRange::Rooms, "5000", "6000"), true, "所选范围内没有房间！"},
                               {request(), false, ""}};
    for (const auto& c : cases) {
        RecordingReporter r;
        r.answer = c.answer;
        EXPECT_FALSE(writeInputListing(context, c.request, r));
        EXPECT_EQ(r.errors(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        EXPECT_EQ(bytesOf(file), "old");
    }
    // Counts everything in the work directory, listing.txt included. A temporary file left by one
    // of the attempts would raise the number, and so would a further file added by the fixture.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work.path()), {}), 13) << "no temporary file left";
}

}  // namespace

}  // namespace qinglan::testing
