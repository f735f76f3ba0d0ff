// The words the input drop-downs offer for the text fields of surface rows,
// in the order of the drop-downs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qinglan {

const std::vector<std::string>& directionNames();  // 东 东南 南 西南 西 西北 北 东北
const std::vector<std::string>& envelopeTypes();   // Ⅰ .. Ⅵ of walls and roofs
const std::vector<std::string>& windowTypes();
const std::vector<std::string>& innerShades();
const std::vector<std::string>& outerShades();
const std::vector<std::string>& labours();
const std::vector<std::string>& lampTypes();
const std::vector<std::string>& equipmentTypes();

bool isOneOf(const std::vector<std::string>& words, std::string_view text);

}  // namespace qinglan
