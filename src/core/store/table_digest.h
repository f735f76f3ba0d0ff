// The digest of a table's contents and the stamp of its file, so that a run
// can store what it read and a reader can tell cheaply whether it changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/content_digest.h"
#include "store/table.h"

namespace qinglan {

// A row's part of a table digest: one call at the start of each row, then one
// per field in schema order, each with the kind of the stored value, so that
// an empty field, 0 and "0" differ; nothing of the file's own layout counts.
inline void beginRowDigest(ContentDigest& digest) { digest.addWord(~uint64_t{0}); }
void addCellDigest(ContentDigest& digest, const RowView::Cell& cell);

// One row's part: its start, then each of its `fields` cells.
void addRowDigest(ContentDigest& digest, const RowView::Cell* cells, size_t fields);

// Every row of the table in order, as above, digested beside the read
// (store/overlapped_rows.h). Throws StoreError.
void addTableDigest(ContentDigest& digest, const std::filesystem::path& file, const Schema& schema);

// The file's change counter from its header, which SQLite moves with every
// committed change, together with the file's identity, size and time, so that
// a file replaced by another one with the same counter still differs. Equal
// stamps mean unchanged contents; a different stamp says nothing (an index
// added moves the counter too). Empty when the file cannot be read.
std::string tableFileStamp(const std::filesystem::path& file);

}  // namespace qinglan
