// The rows a reader steps through handed to a thread of their own as the
// cells they hold, so that the work that only follows the read (a digest of
// the contents, the rows' conversion into what a run holds) is done beside
// the read instead of after each row of it.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "base/byte_pipeline.h"
#include "store/table.h"

namespace qinglan {

class OverlappedRows {
public:
    // `consume` gets each row's cells in schema order, the rows in the order
    // added, on the pipeline's thread; the cells are valid during the call.
    // A row longer than a block is consumed on the caller's thread once the
    // rows before it are.
    using Consume = std::function<void(const RowView::Cell* cells)>;
    OverlappedRows(size_t fields, Consume consume);

    // Every row of `table` in order, then finish(). When both the read and
    // the consumer fail, the failure thrown is the one of the earlier row.
    void addAll(const Table& table);

    // Inline, so that a row's cells stay in registers on their way.
    void add(const RowView& row) {
        for (size_t i = 0; i < fields_; ++i) cells_[i] = row.cell(i);
        add(cells_.data());
    }
    void add(const RowView::Cell* cells) {
        // A failed consumer stops the read at once.
        if (failed_.load(std::memory_order_relaxed)) finish();
        size_t bytes = 0;
        for (size_t i = 0; i < fields_; ++i) bytes += encodedSize(cells[i]);
        if (bytes > blocks_.blockSize()) return addWhole(cells);
        unsigned char* at = blocks_.extend(bytes);
        for (size_t i = 0; i < fields_; ++i) at = encode(cells[i], at);
    }
    // Waits until every row added is consumed; throws what the consumer threw.
    void finish() { blocks_.drain(); }

private:
    static constexpr size_t wordBytes = sizeof(uint64_t);
    static size_t padded(size_t bytes) { return (bytes + wordBytes - 1) / wordBytes * wordBytes; }
    // A word of the cell's type and a text's length, then its number or its
    // bytes padded to whole words.
    static size_t encodedSize(const RowView::Cell& cell) {
        switch (cell.type) {
            case SQLITE_INTEGER:
            case SQLITE_FLOAT: return 2 * wordBytes;
            case SQLITE_TEXT: return wordBytes + padded(cell.text.size());
            default: return wordBytes;
        }
    }
    static unsigned char* encode(const RowView::Cell& cell, unsigned char* at) {
        const size_t length = cell.type == SQLITE_TEXT ? cell.text.size() : 0;
        const uint64_t head = static_cast<uint64_t>(cell.type) | static_cast<uint64_t>(length) << 8;
        std::memcpy(at, &head, wordBytes);
        at += wordBytes;
        switch (cell.type) {
            case SQLITE_INTEGER: std::memcpy(at, &cell.integer, wordBytes); return at + wordBytes;
            case SQLITE_FLOAT: std::memcpy(at, &cell.real, wordBytes); return at + wordBytes;
            case SQLITE_TEXT:
                if (length) std::memcpy(at, cell.text.data(), length);
                return at + padded(length);
            default: return at;
        }
    }
    void addWhole(const RowView::Cell* cells);
    void consumeBlock(const unsigned char* bytes, size_t count);

    size_t fields_;
    Consume consume_;
    std::vector<RowView::Cell> cells_, decoded_;
    std::atomic<bool> failed_{false};
    BytePipeline blocks_;  // last: its thread stops before the rest goes
};

}  // namespace qinglan
