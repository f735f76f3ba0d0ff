// The two reference files as the cooling run reads them: wall_t.dat, 54
// records of 24 doubles (record 9 × (class − 1) + (orientation − 1)), and
// Place_t.dat, one 168-byte record per place.
#pragma once

#include <filesystem>
#include <vector>

#include "sites.h"
#include "tables.h"

namespace qinglan::cltd {

// Each file is written beside its final name and renamed into place, so a
// failed run leaves no half-written file. Throws StoreError.
void writeWallTable(const std::filesystem::path& file, const SiteTables& reference);
void writePlaceTable(const std::filesystem::path& file, const std::vector<Site>& sites,
                     const std::vector<Correction>& corrections);

}  // namespace qinglan::cltd
