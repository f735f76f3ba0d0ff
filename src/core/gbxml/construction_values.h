// What the import takes from a gbXML construction: its U-value and, for walls
// and roofs, the cooling-load type class; each with where it came from, so
// the summary can say which were given, computed or guessed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gbxml/gbxml_model.h"

namespace qinglan::gbxml {

// A wall or roof entry of the envelope library, as the nearest-U guess reads it.
struct LibraryConstruction {
    std::string name;
    double K = 0;
    std::string typeClass;  // "Ⅰ".."Ⅵ", empty for internal walls
};

enum class Source { Given, Layers, Library, Defaults };

struct EnvelopeValues {
    double K = 0;
    Source kSource = Source::Defaults;
    std::string typeClass;
    Source classSource = Source::Defaults;
};

// The construction's materials from the outside in, when each layer names known materials.
std::vector<const Material*> materialsOf(const Construction& construction, const Model& model);

// U = 1 / (1/αw + Σ δ/λ + Σ R + 1/αn) over the layers, with the surface coefficients of the calculator;
// none when a layer lacks both its conductivity and thickness and its R-value.
std::optional<double> layeredUValue(const std::vector<const Material*>& materials);

// The type class by the thermal inertia index of the layers; none unless every layer with a
// conductivity has its density and specific heat.
std::optional<std::string> layeredTypeClass(const std::vector<const Material*>& materials);

// The class of the library entry nearest in U; none for an empty library.
std::optional<std::string> nearestLibraryClass(double K, const std::vector<LibraryConstruction>& library);

}  // namespace qinglan::gbxml
