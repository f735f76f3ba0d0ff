#include "store/table_digest.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace qinglan {

void addCellDigest(ContentDigest& digest, const RowView::Cell& cell) {
    digest.addWord(static_cast<uint64_t>(cell.type));
    switch (cell.type) {
        case SQLITE_INTEGER: digest.addWord(static_cast<uint64_t>(cell.integer)); break;
        case SQLITE_FLOAT: digest.addReal(cell.real); break;
        case SQLITE_TEXT: digest.add(cell.text); break;
        default: break;
    }
}

// The cells go to the thread as the words the digest mixes: a row's start,
// each cell's type followed by its number, or by a text's length and its bytes
// padded to whole words.
namespace {

constexpr size_t wordBytes = sizeof(uint64_t);
constexpr size_t digestBlockBytes = size_t{256} << 10;

size_t paddedLength(size_t bytes) { return (bytes + wordBytes - 1) / wordBytes * wordBytes; }

uint64_t wordAt(const unsigned char* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

}  // namespace

OverlappedTableDigest::OverlappedTableDigest(ContentDigest& into)
    : digest_(into),
      blocks_(digestBlockBytes, [this](const unsigned char* bytes, size_t count) { digestBlock(bytes, count); }) {}

void OverlappedTableDigest::putText(std::string_view text) {
    const size_t padded = paddedLength(text.size());
    if (2 * wordBytes + padded > blocks_.blockSize()) {
        // Longer than a block: mixed here once the thread has done the rest.
        blocks_.drain();
        digest_.addWord(SQLITE_TEXT);
        digest_.add(text);
        return;
    }
    unsigned char* room = blocks_.extend(2 * wordBytes + padded);
    const uint64_t words[2] = {SQLITE_TEXT, text.size()};
    std::memcpy(room, words, sizeof words);
    std::memcpy(room + sizeof words, text.data(), text.size());
}

// The words read back into the row starts and cells they came from, each
// mixed as the serial digest mixes it.
void OverlappedTableDigest::digestBlock(const unsigned char* bytes, size_t count) {
    for (size_t at = 0; at < count;) {
        const uint64_t type = wordAt(bytes + at);
        at += wordBytes;
        if (type == ~uint64_t{0}) {
            beginRowDigest(digest_);
            continue;
        }
        RowView::Cell cell{static_cast<int>(type), 0, 0, {}};
        if (type == SQLITE_INTEGER) {
            cell.integer = static_cast<int64_t>(wordAt(bytes + at));
            at += wordBytes;
        } else if (type == SQLITE_FLOAT) {
            std::memcpy(&cell.real, bytes + at, sizeof cell.real);
            at += wordBytes;
        } else if (type == SQLITE_TEXT) {
            const size_t length = wordAt(bytes + at);
            at += wordBytes;
            cell.text = std::string_view(reinterpret_cast<const char*>(bytes + at), length);
            at += paddedLength(length);
        }
        addCellDigest(digest_, cell);
    }
}

void addTableDigest(ContentDigest& digest, const std::filesystem::path& file, const Schema& schema) {
    const size_t fields = schema.fields.size();
    OverlappedTableDigest overlapped(digest);
    Table(file, schema).forEachRowView([&](const RowView& row) {
        overlapped.beginRow();
        for (size_t i = 0; i < fields; ++i) overlapped.addCell(row.cell(i));
    });
    overlapped.finish();
}

std::string tableFileStamp(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    struct stat st {};
    unsigned char counter[4] = {};
    const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::pread(fd, counter, 4, 24) == 4;
    ::close(fd);
    if (!read) return {};
    const uint32_t changes = uint32_t{counter[0]} << 24 | uint32_t{counter[1]} << 16 | uint32_t{counter[2]} << 8 | counter[3];
    return fmt::format("{}.{}.{}.{}.{}.{}", changes, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec,
                       st.st_mtim.tv_nsec);
}

}  // namespace qinglan
