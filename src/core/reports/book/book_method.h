// The design basis and the method as the calculation book states them: the
// standards the methods follow and, per method, the formulas as the runs
// compute them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qinglan {

const std::vector<const char*>& methodStandards();
// Section titles with their paragraphs, in the order of the book.
const std::vector<std::pair<std::string, std::vector<std::string>>>& methodSections();

}  // namespace qinglan
