/*
 * Takes a layer text apart from its right end, so that whatever remains on the left is the name.
 */
#include "refdb/constructions/layer_text.h"

#include "base/numbers.h"

namespace qinglan {

std::optional<LayerText> parseLayerText(const std::string& text) {
    const auto last = text.rfind(':');
    if (last == std::string::npos) return std::nullopt;
    std::string name = text.substr(0, last);
    std::string thickness = text.substr(last + 1), correction = "1";
    const auto previous = name.rfind(':');
    // "A:240:1.2" gives name A, 240 and 1.2, while "A:B:240" keeps the name A:B because B is not a
    // number. A name that itself ends in a colon and a number needs its ALPHA written out:
    // "A:3:240:1".
    if (previous != std::string::npos && parseReal(name.substr(previous + 1))) {
        correction = thickness;
        thickness = name.substr(previous + 1);
        name.resize(previous);
    }
    auto mm = parseReal(thickness);
    auto alpha = parseReal(correction);
    if (name.empty() || !mm || !alpha) return std::nullopt;
    return LayerText{name, *mm, *alpha};
}

}  // namespace qinglan
