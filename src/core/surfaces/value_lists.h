// The texts the input lists offer for the text fields of surface rows.
#pragma once

#include <string>
#include <vector>

namespace qinglan {

namespace values {
// Type1 of external walls and roofs: type classes 1 to 6.
const std::vector<std::string>& envelopeTypes();
// Type1, Type2 and Type3 of windows.
const std::vector<std::string>& windowTypes();
const std::vector<std::string>& innerShades();
const std::vector<std::string>& outerShades();
// Direction of people, lighting and equipment rows.
const std::vector<std::string>& labourIntensities();
const std::vector<std::string>& lampTypes();
const std::vector<std::string>& equipmentTypes();
}  // namespace values

}  // namespace qinglan
