/*
 * Fixes the binary form of the face and room records and the checks made when they are read.
 * Records pass through toBytes() and fromBytes() in memory, and through the write and read
 * functions on disk. The layout tests give the fields distinct values, so two exchanged offsets
 * cannot go unnoticed. The damage tests put bad bytes into a file and expect a StoreError from its
 * reader.
 */
#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "cooling/results/face_record.h"
#include "cooling/results/room_record.h"
#include "store/record_file.h"
#include "store/store_error.h"
#include "support/temp_dir.h"

using namespace qinglan;
using qinglan::testing::TempDir;

// The series lie end to end: 24 loads of 8 bytes fill 56 to 247, the fresh air loads 248 to 439,
// and the three single values follow from 440.
TEST(FaceRecordLayout, FieldsSitAtTheirOffsetsIn464Bytes) {
    FaceRecord r;
    r.RoomNo = 12005;
    r.FaceNo = 6;
    r.RoomName = "办公室";
    r.RoomArea = 24.5;
    r.RoomT = 26;
    r.RoomRH = 60;
    for (int h = 0; h < 24; ++h) {
        r.Load[h] = 100 + h;
        r.FreshAirLoad[h] = 200 + h;
    }
    r.Moisture = 680;
    r.FreshAir = 300;
    r.LatentHeat = 510;

    RecordBuffer b = r.toBytes();
    ASSERT_EQ(b.size(), 464u);
    EXPECT_EQ(b.getInt(0), 12005);
    EXPECT_EQ(b.getInt(4), 6);
    EXPECT_EQ(b.bytes()[8], 6);  // 办公室 is 6 bytes of GB2312
    EXPECT_EQ(b.getReal(32), 24.5);
    EXPECT_EQ(b.getReal(40), 26);
    EXPECT_EQ(b.getReal(48), 60);
    EXPECT_EQ(b.getReal(56), 100);
    EXPECT_EQ(b.getReal(56 + 8 * 23), 123);
    EXPECT_EQ(b.getReal(248), 200);
    EXPECT_EQ(b.getReal(248 + 8 * 23), 223);
    EXPECT_EQ(b.getReal(440), 680);
    EXPECT_EQ(b.getReal(448), 300);
    EXPECT_EQ(b.getReal(456), 510);
    // The name takes a length byte and 20 bytes of text, 8 to 28. The three bytes before the next
    // real at 32 are padding and must be zero.
    for (size_t gap = 29; gap < 32; ++gap) EXPECT_EQ(b.bytes()[gap], 0) << gap;
    EXPECT_EQ(FaceRecord::fromBytes(b), r);
}

// The order differs from the face record: without a surface kind the name starts at 4, and
// Moisture and FreshAir come before the fresh air series instead of after it.
TEST(RoomRecordLayout, FieldsSitAtTheirOffsetsIn488Bytes) {
    RoomRecord r;
    r.RoomNo = 12005;
    r.RoomName = "会议室";
    r.RoomArea = 30;
    r.RoomT = 24;
    r.RoomRH = 55;
    for (int h = 0; h < 24; ++h) {
        r.Total[h] = 1000 + h;
        r.FreshAirLoad[h] = 50 + h;
    }
    r.Moisture = 90;
    r.FreshAir = 120;
    r.LatentHeat = 200;
    r.PeakWithFreshAir = 1096;
    r.Peak = 1023;
    r.PeakHour = 24;

    RecordBuffer b = r.toBytes();
    ASSERT_EQ(b.size(), 488u);
    EXPECT_EQ(b.getInt(0), 12005);
    EXPECT_EQ(b.bytes()[4], 6);
    EXPECT_EQ(b.getReal(32), 30);
    EXPECT_EQ(b.getReal(40), 24);
    EXPECT_EQ(b.getReal(48), 55);
    EXPECT_EQ(b.getReal(56), 1000);
    EXPECT_EQ(b.getReal(56 + 8 * 23), 1023);
    EXPECT_EQ(b.getReal(248), 90);
    EXPECT_EQ(b.getReal(256), 120);
    EXPECT_EQ(b.getReal(264), 50);
    EXPECT_EQ(b.getReal(264 + 8 * 23), 73);
    EXPECT_EQ(b.getReal(456), 200);
    EXPECT_EQ(b.getReal(464), 1096);
    EXPECT_EQ(b.getReal(472), 1023);
    EXPECT_EQ(b.getInt(480), 24);
    // Padding follows the name, which ends at byte 24, and the four-byte PeakHour at 480, filling
    // the record up to 488.
    for (size_t gap : {25u, 31u, 484u, 487u}) EXPECT_EQ(b.bytes()[gap], 0) << gap;
    EXPECT_EQ(RoomRecord::fromBytes(b), r);
}

// The name has 13 characters of two bytes each. The limit of 20 bytes falls after the tenth, so no
// character is split.
TEST(ResultFiles, ALongRoomNameKeepsItsFirst20BytesAndFilesRoundTrip) {
    qinglan::testing::TempDir dir;
    FaceRecord f;
    f.RoomNo = 1001;
    f.FaceNo = 1;
    f.RoomName = "一二三四五六七八九十甲乙丙";  // 26 bytes of GB2312
    writeFaceRecords(dir / "fac.dat", {f, f});
    auto back = readFaceRecords(dir / "fac.dat");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].RoomName, "一二三四五六七八九十");
    EXPECT_EQ(std::filesystem::file_size(dir / "fac.dat"), 2 * 464u);

    // No rooms is a valid result: the empty file reads back as an empty list, not as an error.
    writeRoomRecords(dir / "rom.dat", {});
    EXPECT_TRUE(readRoomRecords(dir / "rom.dat").empty());
}

TEST(ResultRecordLayout, FieldsTakeTheirBytesWithoutOverlapInsideTheRecord) {
    struct Case { const char* field; size_t bytes; };
    const auto& face = FaceRecord::layout();
    // RoomName counts its length byte, 1 + 20 = 21, and Load its 24 reals of 8 bytes, 192.
    for (const Case& c : {Case{"RoomNo", 4}, Case{"RoomName", 21}, Case{"RoomArea", 8}, Case{"Load", 192}}) {
        auto f = std::find_if(face.begin(), face.end(), [&](const auto& l) { return std::string(l.name) == c.field; });
        ASSERT_NE(f, face.end()) << c.field;
        EXPECT_EQ(byteCount(*f), c.bytes) << c.field;
    }
    // Each field must end at or before the start of the next, and the last one within the record.
    // Gaps are allowed, but the layout has to be listed in order of offset.
    auto fits = [](const auto& layout, size_t size) {
        for (size_t i = 0; i < layout.size(); ++i) {
            const size_t next = i + 1 < layout.size() ? layout[i + 1].offset : size;
            EXPECT_LE(layout[i].offset + byteCount(layout[i]), next) << layout[i].name;
        }
    };
    fits(FaceRecord::layout(), FaceRecord::size);
    fits(RoomRecord::layout(), RoomRecord::size);
}

// A damaged field stops every reader of the file with a message naming the
// file, the record and the field, instead of indexing by it or showing it.
TEST(ResultRecordDamage, AFieldOutsideWhatTheRunWritesIsRefusedNamingFileRecordAndField) {
    // The bytes are laid over a good record at the offset, and named is the part of the message
    // that must identify the field.
    struct Case {
        const char* what;
        size_t offset;
        std::vector<unsigned char> bytes;
        const char* named;
    };
    auto int32 = [](int32_t v) {
        std::vector<unsigned char> b(4);
        std::memcpy(b.data(), &v, 4);
        return b;
    };
    auto real = [](double v) {
        std::vector<unsigned char> b(8);
        std::memcpy(b.data(), &v, 8);
        return b;
    };
    // At offset 4 the first byte is the length of the name, so {1, 0xB1} leaves only the first
    // half of a two-byte character. 1e300 is a finite number, so a test for infinity or NaN would
    // let it through.
    const Case cases[] = {
        {"peak hour 0", 480, int32(0), "PeakHour 的数值 0 超出合理范围（1～24）"},
        {"peak hour 25", 480, int32(25), "PeakHour 的数值 25 超出合理范围（1～24）"},
        {"peak hour 1000", 480, int32(1000), "PeakHour 的数值 1000 超出合理范围（1～24）"},
        {"name length above 20", 4, {21}, "字段 RoomName 的长度 21 超过其容量 20 个字节"},
        {"name bytes no GB2312", 4, {2, 0xFF, 0xFE}, "字段 RoomName 含有不是GB2312编码的字节"},
        {"half a character", 4, {1, 0xB1}, "字段 RoomName 含有不是GB2312编码的字节"},
        {"load of 1e300", 56 + 8 * 5, real(1e300), "Total 的数值"},
        {"room temperature -300", 40, real(-300), "RoomT 的数值 -300 超出合理范围（-100～100）"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        RoomRecord good;
        good.RoomNo = 1001;
        good.RoomName = "办公室";
        good.PeakHour = 15;
        std::vector<unsigned char> bytes = good.toBytes().bytes();
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.offset));
        const auto file = dir.path() / "rom.dat";
        // A good record comes first so that the message has to count to the damaged one, with
        // numbering from 1.
        writeRoomRecords(file, {good});
        {
            // The inner block closes the stream, so the record is on disk before the file is read.
            std::ofstream out(file, std::ios::binary | std::ios::app);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        try {
            readRoomRecords(file);
            // Reached only if nothing was thrown; the failure is noted and the remaining cases
            // still run.
            ADD_FAILURE() << c.what << " read";
        } catch (const StoreError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(file.string() + " 的第 2 条记录已损坏"), std::string::npos) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << c.what << ": " << message;
        }
    }
}

TEST(ResultRecordDamage, ASurfaceKindOutsideZeroToTenIsRefused) {
    TempDir dir;
    FaceRecord r;
    r.FaceNo = 11;
    const auto file = dir.path() / "fac.dat";
    // Stores the raw bytes, since toBytes() accepts the kind 11 and the refusal is expected on
    // reading.
    createRecordFile(file, std::vector<RecordBuffer>{r.toBytes()});
    EXPECT_THROW(readFaceRecords(file), StoreError);
}
