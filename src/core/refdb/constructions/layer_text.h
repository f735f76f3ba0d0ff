// A layer written as text, NAME:MM[:ALPHA], as qtz construction takes it and
// the shipped library lists its walls and roofs: a material name (or "λ=" and
// a conductivity), the thickness in mm and the correction factor α.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qinglan {

struct LayerText {
    std::string name;
    double thickness = 0;   // mm
    double correction = 1;  // α
};

inline constexpr std::string_view conductivityPrefix = "λ=";

// Split at its last colons, so that a name may hold a colon; nothing when the
// name is empty or the thickness or α is not a number.
std::optional<LayerText> parseLayerText(const std::string& text);

}  // namespace qinglan
