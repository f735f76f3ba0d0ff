// The generated values as Markdown tables for the documentation.
#pragma once

#include <string>

#include "generation.h"

namespace qinglan::cltd {

std::string markdownTables(const GeneratedTables& generated);

}  // namespace qinglan::cltd
