// The generated values as Markdown tables for the documentation.
#pragma once

#include <string>
#include <vector>

#include "sites.h"
#include "tables.h"

namespace qinglan::cltd {

std::string markdownTables(const Site& reference, const IrradianceScales& scales, const SiteTables& tables,
                           const std::vector<Site>& sites, const std::vector<Correction>& corrections);

}  // namespace qinglan::cltd
