/*
 * Defines the byte layout of a face record and writes such records either one by one or as a whole
 * list. FaceRecordFile writes over an existing file from its start, counts the bytes written, and
 * cuts the file to that count at closing, so no older records remain behind the new ones. Call
 * close() once after the last append to learn of errors; the destructor finishes the file
 * silently.
 */
#include "cooling/results/face_record.h"

#include <fmt/format.h>

#include "store/record_file.h"
#include "store/store_error.h"

namespace qinglan {

namespace {

constexpr size_t nameCapacity = 20;

}  // namespace

const Layout<FaceRecord>& FaceRecord::layout() {
    // Offsets are byte positions, so changing one misreads existing files. Load holds 24
    // eight-byte values: 56 + 192 = 248, where FreshAirLoad starts.
    static const Layout<FaceRecord> fields = {
        {"RoomNo", 0, &FaceRecord::RoomNo},
        {"FaceNo", 4, &FaceRecord::FaceNo, FieldKind::SurfaceKind},
        {"RoomName", 8, &FaceRecord::RoomName, nameCapacity},
        {"RoomArea", 32, &FaceRecord::RoomArea, FieldKind::Area},
        {"RoomT", 40, &FaceRecord::RoomT, FieldKind::Temperature},
        {"RoomRH", 48, &FaceRecord::RoomRH, FieldKind::RelativeHumidity},
        {"Load", 56, &FaceRecord::Load, FieldKind::Power},
        {"FreshAirLoad", 248, &FaceRecord::FreshAirLoad, FieldKind::Power},
        {"Moisture", 440, &FaceRecord::Moisture, FieldKind::MoistureRate},
        {"FreshAir", 448, &FaceRecord::FreshAir, FieldKind::AirFlow},
        {"LatentHeat", 456, &FaceRecord::LatentHeat, FieldKind::Power},
    };
    return fields;
}

std::string storedRoomName(const std::string& name) {
    // The round trip through a buffer applies the same capacity limit as a record's RoomName.
    RecordBuffer b(1 + nameCapacity);
    b.putText(0, nameCapacity, name);
    return b.getText(0, nameCapacity);
}

FaceRecordFile::FaceRecordFile(const std::filesystem::path& file)
    : file_(file), out_(file, std::ios::binary | std::ios::in | std::ios::out) {
    // The first open keeps existing bytes and fails when there is no file; this one creates it.
    if (!out_) out_.open(file, std::ios::binary | std::ios::out | std::ios::trunc);
    if (!out_) throw StoreError(fmt::format("无法创建文件 {}", file.string()));
}

FaceRecordFile::~FaceRecordFile() {
    if (!out_.is_open()) return;
    out_.close();
    // Errors are dropped because a destructor must not throw.
    std::error_code ignored;
    std::filesystem::resize_file(file_, written_, ignored);
}

void FaceRecordFile::append(const FaceRecord& record) {
    const RecordBuffer b = record.toBytes();
    out_.write(reinterpret_cast<const char*>(b.bytes().data()), static_cast<std::streamsize>(b.size()));
    if (!out_) throw StoreError(fmt::format("写文件 {} 失败", file_.string()));
    // Counted only after a successful write, so the bytes of a failed record are cut off at
    // closing.
    written_ += b.size();
}

void FaceRecordFile::close() {
    // Closing flushes buffered bytes, so it has to come before the resize.
    out_.close();
    if (!out_) throw StoreError(fmt::format("写文件 {} 失败", file_.string()));
    std::error_code error;
    std::filesystem::resize_file(file_, written_, error);
    if (error) throw StoreError(fmt::format("写文件 {} 失败", file_.string()));
}

void writeFaceRecords(const std::filesystem::path& file, const std::vector<FaceRecord>& records) {
    createRecordFile(file, records);
}

std::vector<FaceRecord> readFaceRecords(const std::filesystem::path& file) {
    return readRecords<FaceRecord>(file);
}

}  // namespace qinglan
