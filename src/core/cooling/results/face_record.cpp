#include "cooling/results/face_record.h"

#include "cooling/results/hourly_fields.h"
#include <fmt/format.h>

#include "store/record_file.h"
#include "store/store_error.h"

namespace qinglan {

namespace {

constexpr size_t nameCapacity = 20;

}  // namespace

FaceRecord FaceRecord::fromBytes(const RecordBuffer& b) {
    FaceRecord r;
    r.RoomNo = b.getInt(0);
    r.FaceNo = b.getInt(4);
    r.RoomName = b.getText(8, nameCapacity);
    r.RoomArea = b.getReal(32);
    r.RoomT = b.getReal(40);
    r.RoomRH = b.getReal(48);
    r.Load = getHours(b, 56);
    r.FreshAirLoad = getHours(b, 248);
    r.Moisture = b.getReal(440);
    r.FreshAir = b.getReal(448);
    r.LatentHeat = b.getReal(456);
    return r;
}

RecordBuffer FaceRecord::toBytes() const {
    RecordBuffer b(size);
    b.putInt(0, RoomNo);
    b.putInt(4, FaceNo);
    b.putText(8, nameCapacity, RoomName);
    b.putReal(32, RoomArea);
    b.putReal(40, RoomT);
    b.putReal(48, RoomRH);
    putHours(b, 56, Load);
    putHours(b, 248, FreshAirLoad);
    b.putReal(440, Moisture);
    b.putReal(448, FreshAir);
    b.putReal(456, LatentHeat);
    return b;
}

std::string storedRoomName(const std::string& name) {
    RecordBuffer b(1 + nameCapacity);
    b.putText(0, nameCapacity, name);
    return b.getText(0, nameCapacity);
}

FaceRecordFile::FaceRecordFile(const std::filesystem::path& file)
    : file_(file), out_(file, std::ios::binary | std::ios::in | std::ios::out) {
    if (!out_) out_.open(file, std::ios::binary | std::ios::out | std::ios::trunc);
    if (!out_) throw StoreError(fmt::format("无法创建文件 {}", file.string()));
}

FaceRecordFile::~FaceRecordFile() {
    if (!out_.is_open()) return;
    out_.close();
    std::error_code ignored;
    std::filesystem::resize_file(file_, written_, ignored);
}

void FaceRecordFile::append(const FaceRecord& record) {
    const RecordBuffer b = record.toBytes();
    out_.write(reinterpret_cast<const char*>(b.bytes().data()), static_cast<std::streamsize>(b.size()));
    if (!out_) throw StoreError(fmt::format("写文件 {} 失败", file_.string()));
    written_ += b.size();
}

void FaceRecordFile::close() {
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
