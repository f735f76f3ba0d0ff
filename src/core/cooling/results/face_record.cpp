/*
 * Stores surface results as fixed-size records, either a whole vector at once or one by one
 * through FaceRecordFile. There append() fills space in the block writer, and close() flushes,
 * cuts the file to length, syncs it and throws on failure. Without close(), the destructor does
 * the flush and cut but reports nothing.
 */
#include "cooling/results/face_record.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "cooling/results/record_bytes.h"
#include "store/record_file.h"
#include "store/store_error.h"

namespace qinglan {

namespace {

constexpr size_t nameCapacity = 20;

}  // namespace

const Layout<FaceRecord>& FaceRecord::layout() {
    // The 24 hourly doubles take 192 bytes, so Load at 56 ends at 248 and FreshAirLoad at 440.
    // append() repeats these offsets by hand, so change both together.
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

// Runs the name through a field of the record's capacity, giving the text as a stored record
// returns it.
std::string storedRoomName(const std::string& name) {
    RecordBuffer b(1 + nameCapacity);
    b.putText(0, nameCapacity, name);
    return b.getText(0, nameCapacity);
}

namespace {

// About 1 MB, twice: few writes, each large enough to keep the disk busy.
constexpr size_t blockRecords = 2048;

int createdFile(const std::filesystem::path& file) {
    // Without O_TRUNC an existing file keeps its old bytes until finishAndCut() sets the length.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw StoreError(fmt::format("无法创建文件 {}", file.string()));
    return fd;
}

}  // namespace

FaceRecordFile::FaceRecordFile(const std::filesystem::path& file)
    : file_(file), fd_(createdFile(file)), writer_(fd_, file, blockRecords * FaceRecord::size) {}

FaceRecordFile::~FaceRecordFile() {
    if (closed_) return;
    // Given up: the file holds the records that reached it.
    finishAndCut();
    ::close(fd_);
}

bool FaceRecordFile::finishAndCut() {
    bool written = true;
    try {
        writer_.finish();
    } catch (const StoreError&) {
        written = false;
    }
    // Cuts even after a failed write, so no tail of a longer earlier file remains behind the new
    // records.
    const bool cut = ::ftruncate(fd_, static_cast<off_t>(writer_.written().size())) == 0;
    return written && cut;
}

// The bytes FaceRecord::toBytes() gives, without the layout's visit: the
// offsets of layout(), every byte between the fields 0.
void FaceRecordFile::append(const FaceRecord& r) {
    unsigned char* b = writer_.extend(FaceRecord::size);
    std::memset(b, 0, FaceRecord::size);
    putField(b, 0, r.RoomNo);
    putField(b, 4, r.FaceNo);
    name_.put(b, 8, r.RoomName);
    putField(b, 32, r.RoomArea);
    putField(b, 40, r.RoomT);
    putField(b, 48, r.RoomRH);
    putField(b, 56, r.Load);
    putField(b, 248, r.FreshAirLoad);
    putField(b, 440, r.Moisture);
    putField(b, 448, r.FreshAir);
    putField(b, 456, r.LatentHeat);
}

void FaceRecordFile::close() {
    // Set before anything can throw, so the destructor never closes the descriptor a second time.
    closed_ = true;
    const bool synced = finishAndCut() && ::fdatasync(fd_) == 0;
    const bool closedFile = ::close(fd_) == 0;
    if (!synced || !closedFile) throw StoreError(fmt::format("写文件 {} 失败", file_.string()));
}

void writeFaceRecords(const std::filesystem::path& file, const std::vector<FaceRecord>& records) {
    createRecordFile(file, records);
}

std::vector<FaceRecord> readFaceRecords(const std::filesystem::path& file) {
    return readRecords<FaceRecord>(file);
}

}  // namespace qinglan
