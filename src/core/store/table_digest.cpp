/*
 * Folds a table's rows into a digest cell by cell, and separately stamps a table file from its
 * header and metadata without reading any row.
 */
#include "store/table_digest.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "store/overlapped_rows.h"

namespace qinglan {

void addCellDigest(ContentDigest& digest, const RowView::Cell& cell) {
    digest.addWord(static_cast<uint64_t>(cell.type));
    switch (cell.type) {
        case SQLITE_INTEGER: digest.addWord(static_cast<uint64_t>(cell.integer)); break;
        case SQLITE_FLOAT: digest.addReal(cell.real); break;
        case SQLITE_TEXT: digest.add(cell.text); break;
        // NULL adds its type word alone.
        default: break;
    }
}

void addRowDigest(ContentDigest& digest, const RowView::Cell* cells, size_t fields) {
    beginRowDigest(digest);
    for (size_t i = 0; i < fields; ++i) addCellDigest(digest, cells[i]);
}

void addTableDigest(ContentDigest& digest, const std::filesystem::path& file, const Schema& schema) {
    const size_t fields = schema.fields.size();
    OverlappedRows rows(fields, [&](const RowView::Cell* cells) { addRowDigest(digest, cells, fields); });
    rows.addAll(Table(file, schema));
}

std::string tableFileStamp(const std::filesystem::path& file) {
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer; S_ISREG below then
    // rejects it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    struct stat st {};
    unsigned char counter[4] = {};
    // Both reads use one descriptor, so they describe the same file even if the path is replaced
    // meanwhile. A file shorter than 28 bytes gives a short read and an empty stamp.
    const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::pread(fd, counter, 4, 24) == 4;
    ::close(fd);
    if (!read) return {};
    // The counter is stored big-endian: bytes 0, 0, 1, 2 give 258.
    const uint32_t changes = uint32_t{counter[0]} << 24 | uint32_t{counter[1]} << 16 | uint32_t{counter[2]} << 8 | counter[3];
    return fmt::format("{}.{}.{}.{}.{}.{}", changes, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec,
                       st.st_mtim.tv_nsec);
}

}  // namespace qinglan
