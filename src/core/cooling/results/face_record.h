// One record of a project's fac.dat: the hourly result of one surface row, 464 bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/hourly_series.h"
#include "cooling/results/record_bytes.h"
#include "store/check_sum.h"
#include "store/fixed_record.h"
#include "store/overlapped_writer.h"

namespace qinglan {

struct FaceRecord : FixedRecord<FaceRecord> {
    static constexpr size_t size = 464;

    int32_t RoomNo = 0;         // 0
    int32_t FaceNo = 0;         // 4
    std::string RoomName;       // 8, capacity 20
    double RoomArea = 0;        // 32
    double RoomT = 0;           // 40
    double RoomRH = 0;          // 48
    HourlySeries Load{};         // 56, W, safety factor included
    HourlySeries FreshAirLoad{}; // 248, W
    double Moisture = 0;        // 440, g/h
    double FreshAir = 0;        // 448, m3/h
    double LatentHeat = 0;      // 456, W

    // Every field by name, offset and type, in the order of the record.
    static const Layout<FaceRecord>& layout();

    bool operator==(const FaceRecord&) const = default;
};

// A room name as the result records hold it: GB2312, at most 20 bytes.
std::string storedRoomName(const std::string& name);

// fac.dat being written: one record appended per surface row; when closed,
// or given up, it holds exactly the records appended, and once closed it is
// synced and its check sum known without reading it back. The records of the
// previous run are overwritten in place and the rest cut off at the end,
// because emptying a big file first costs the file system more than the run
// spends writing it. Records are laid out straight into one buffer, a room
// name converted to GB2312 once for the records of the room that follow one
// another; a second thread writes them while the run goes on
// (store/overlapped_writer.h). Throws StoreError naming the file.
class FaceRecordFile {
public:
    explicit FaceRecordFile(const std::filesystem::path& file);
    ~FaceRecordFile();
    FaceRecordFile(const FaceRecordFile&) = delete;
    FaceRecordFile& operator=(const FaceRecordFile&) = delete;

    void append(const FaceRecord& record);
    void close();
    // The bytes written; complete once closed.
    const CheckSum& written() const { return writer_.written(); }

private:
    // Writes out what is left and cuts the file to the bytes that reached it;
    // false when either failed.
    bool finishAndCut();
    std::filesystem::path file_;
    int fd_ = -1;
    OverlappedWriter writer_;
    bool closed_ = false;
    StoredRoomName name_;
};

// Creates fac.dat anew holding exactly these records; throws StoreError.
void writeFaceRecords(const std::filesystem::path& file, const std::vector<FaceRecord>& records);
// Every record of fac.dat in file order; throws StoreError.
std::vector<FaceRecord> readFaceRecords(const std::filesystem::path& file);

}  // namespace qinglan
