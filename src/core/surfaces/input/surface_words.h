// The words the input drop-downs offer for the text fields of surface rows,
// in the order of the drop-downs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qinglan {

const std::vector<std::string>& directionNames();  // the eight names in the order of the direction lists
const std::vector<std::string>& envelopeTypes();   // Ⅰ .. Ⅵ of walls and roofs
const std::vector<std::string>& windowTypes();
const std::vector<std::string>& innerShades();
const std::vector<std::string>& outerShades();
const std::vector<std::string>& labours();
const std::vector<std::string>& lampTypes();
const std::vector<std::string>& equipmentTypes();

bool isOneOf(const std::vector<std::string>& words, std::string_view text);

}  // namespace qinglan
