/*
 * Turns the blocks that add() packed back into rows and hands them to the consumer on the
 * pipeline's thread. A row longer than a block skips the packing and is consumed on the caller's
 * thread. Whoever adds rows ends with finish(), which waits and rethrows; addAll() does that
 * itself.
 */
#include "store/overlapped_rows.h"

#include <exception>

namespace qinglan {

namespace {

constexpr size_t rowBlockBytes = size_t{1} << 20;

uint64_t wordAt(const unsigned char* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

}  // namespace

OverlappedRows::OverlappedRows(size_t fields, Consume consume)
    : fields_(fields), consume_(std::move(consume)), cells_(fields), decoded_(fields),
      blocks_(rowBlockBytes, [this](const unsigned char* bytes, size_t count) {
          // The flag makes the next add() call finish(), which throws the failure to the reader.
          try {
              consumeBlock(bytes, count);
          } catch (...) {
              failed_.store(true, std::memory_order_relaxed);
              throw;
          }
      }) {}

void OverlappedRows::addAll(const Table& table) {
    try {
        table.forEachRowView([&](const RowView& row) { add(row); });
    } catch (...) {
        // The rows before the one the read failed on are all added: a
        // consumer's failure with one of them comes first.
        finish();
        // Reached only when finish() threw nothing, so the read's own failure goes out.
        throw;
    }
    finish();
}

void OverlappedRows::addWhole(const RowView::Cell* cells) {
    // Draining first keeps the rows in order and consume_ off two threads at once.
    blocks_.drain();
    consume_(cells);
}

void OverlappedRows::consumeBlock(const unsigned char* bytes, size_t count) {
    for (size_t at = 0; at < count;) {
        for (auto& cell : decoded_) {
            const uint64_t head = wordAt(bytes + at);
            at += wordBytes;
            // The low byte is the type, the rest a text's length: 5 bytes of text give 5 << 8 | 3
            // = 1283 and take 8 + 8 bytes in all.
            cell = RowView::Cell{static_cast<int>(head & 0xff), 0, 0, {}};
            switch (cell.type) {
                case SQLITE_INTEGER:
                    cell.integer = static_cast<int64_t>(wordAt(bytes + at));
                    at += wordBytes;
                    break;
                case SQLITE_FLOAT:
                    std::memcpy(&cell.real, bytes + at, sizeof cell.real);
                    at += wordBytes;
                    break;
                case SQLITE_TEXT: {
                    const size_t length = head >> 8;
                    cell.text = std::string_view(reinterpret_cast<const char*>(bytes + at), length);
                    at += padded(length);
                    break;
                }
                default: break;
            }
        }
        consume_(decoded_.data());
    }
}

}  // namespace qinglan
