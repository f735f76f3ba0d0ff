// The digest of a table's contents and the stamp of its file, so that a run
// can store what it read and a reader can tell cheaply whether it changed.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/byte_pipeline.h"
#include "base/content_digest.h"
#include "store/table.h"

namespace qinglan {

// A row's part of a table digest: one call at the start of each row, then one
// per field in schema order, each with the kind of the stored value, so that
// an empty field, 0 and "0" differ; nothing of the file's own layout counts.
inline void beginRowDigest(ContentDigest& digest) { digest.addWord(~uint64_t{0}); }
void addCellDigest(ContentDigest& digest, const RowView::Cell& cell);

// The same digest made by a thread of its own from the cells a reader hands
// it, so that a run's one read of a big table does not wait for the digest's
// multiplications, each of which waits for the one before. `into` is the
// thread's until finish() returns.
class OverlappedTableDigest {
public:
    explicit OverlappedTableDigest(ContentDigest& into);
    void beginRow() { putWord(~uint64_t{0}); }
    // Inline, so that a reader's cell stays in registers.
    void addCell(const RowView::Cell& cell) {
        switch (cell.type) {
            case SQLITE_INTEGER: putPair(SQLITE_INTEGER, static_cast<uint64_t>(cell.integer)); break;
            case SQLITE_FLOAT: {
                uint64_t bits;
                std::memcpy(&bits, &cell.real, sizeof bits);
                putPair(SQLITE_FLOAT, bits);
                break;
            }
            case SQLITE_TEXT: putText(cell.text); break;
            default: putWord(static_cast<uint64_t>(cell.type)); break;
        }
    }
    // Waits until everything added is in the digest.
    void finish() { blocks_.drain(); }

private:
    void putWord(uint64_t word) { std::memcpy(blocks_.extend(sizeof word), &word, sizeof word); }
    void putPair(uint64_t first, uint64_t second) {
        unsigned char* room = blocks_.extend(2 * sizeof first);
        std::memcpy(room, &first, sizeof first);
        std::memcpy(room + sizeof first, &second, sizeof second);
    }
    void putText(std::string_view text);
    void digestBlock(const unsigned char* bytes, size_t count);

    ContentDigest& digest_;
    BytePipeline blocks_;  // last: its thread stops before the digest goes
};

// Every row of the table in order, as above. Throws StoreError.
void addTableDigest(ContentDigest& digest, const std::filesystem::path& file, const Schema& schema);

// The file's change counter from its header, which SQLite moves with every
// committed change, together with the file's identity, size and time, so that
// a file replaced by another one with the same counter still differs. Equal
// stamps mean unchanged contents; a different stamp says nothing (an index
// added moves the counter too). Empty when the file cannot be read.
std::string tableFileStamp(const std::filesystem::path& file);

}  // namespace qinglan
