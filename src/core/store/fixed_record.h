// The reading and writing every fixed-layout record shares. A record type
// derives from FixedRecord<itself> and gives its byte count `size` and its
// field table `layout()`; the rest follows from the table.
#pragma once

#include <filesystem>
#include <vector>

#include "store/record_file.h"
#include "store/record_layout.h"

namespace qinglan {

template <class Record>
struct FixedRecord {
    static Record fromBytes(const RecordBuffer& bytes) { return readLayout(bytes, Record::layout()); }
    // Writes the fields over `base`, keeping its bytes between the fields.
    RecordBuffer toBytes(const RecordBuffer& base = RecordBuffer(Record::size)) const {
        return writeLayout(base, static_cast<const Record&>(*this), Record::layout());
    }

    // Record n of the file; throws StoreError naming the file.
    static Record read(const std::filesystem::path& file, size_t n = 0) {
        return fromFile(readRecord(file, Record::size, n), file, n);
    }
    static Record fromFile(const RecordBuffer& bytes, const std::filesystem::path& file, size_t n) {
        try {
            return fromBytes(bytes);
        } catch (const DamagedField& damage) {
            throw StoreError(damagedRecordMessage(file, n, damage));
        }
    }
    // Writes record n back in place over the bytes the file holds; throws StoreError.
    void write(const std::filesystem::path& file, size_t n = 0) const {
        writeRecord(file, toBytes(readRecord(file, Record::size, n)), n);
    }
    // Creates the file anew holding this record alone; throws StoreError.
    void create(const std::filesystem::path& file) const { createRecordFile(file, {toBytes()}); }

    bool operator==(const FixedRecord&) const = default;
};

}  // namespace qinglan
