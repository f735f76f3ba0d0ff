// Result files a run rewrites whole. A run writes the new content under a
// staging name beside the file and swaps it into place once complete, so the
// file in place is always the whole result of one run. The staging file is
// kept from run to run and overwritten in place: the swap leaves the previous
// result there, and emptying a big file first costs the file system more than
// the run spends writing it.
#pragma once

#include <filesystem>
#include <vector>

namespace qinglan {

// The staging file of a result file: the same name with ".next" added.
std::filesystem::path stagingFileOf(const std::filesystem::path& file);
// Exchanges each staging file with its file in place (a plain rename where
// the file system cannot exchange or there is no file yet). Every file is
// checked to be a regular file or absent before the first is swapped.
// Throws StoreError.
void swapIntoPlace(const std::vector<std::filesystem::path>& files);

// Files of a project are never reached through a symbolic link: a link put in
// a project folder must not make a run overwrite the file it points to.
// Throws StoreError naming the link.
void refuseLink(const std::filesystem::path& file);

}  // namespace qinglan
