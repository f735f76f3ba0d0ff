/*
 * Parses the bytes of a gbXML file and copies what the import maps into a Model, with measured
 * values multiplied into SI units. Control runs from readGbxml, which parses and checks the root,
 * to a Reader, whose constructor fixes the file's declared units before read() walks the tree,
 * since the later conversions depend on them. Numbers pass through numberIn, which rejects
 * malformed text, and ids that point at other elements are stored as plain strings without being
 * looked up. A failure leaves through refuse as a thrown Refused, so the caller gets either a
 * complete Model or none.
 */
#include "gbxml/gbxml_reader.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "gbxml/gbxml_units.h"

namespace qinglan::gbxml {

namespace {

using pugi::xml_node;

// Being noreturn, this lets callers use a value straight after the check that guards it, as
// declared does when it dereferences the factor.
[[noreturn]] void refuse(std::string message) { throw Refused{std::move(message)}; }

// Exporters write the schema's elements with and without a namespace prefix.
std::string_view localName(xml_node node) {
    // Turns "gb:Space" into "Space" and leaves "Space" as it is. The view points into the
    // document's own text, so it must not outlive the document.
    std::string_view name = node.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Visits direct children in document order and does not descend further. A null node has no
// children, so a caller may pass the result of a failed child() and simply get no visits.
template <class Visit>
void eachChild(xml_node node, std::string_view name, Visit visit) {
    for (xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && localName(c) == name) visit(c);
}

// Returns the first match; later siblings of the same name are ignored.
xml_node child(xml_node node, std::string_view name) {
    for (xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && localName(c) == name) return c;
    // The null node tests false, and pugixml gives empty text and no attributes for it, so callers
    // can read through a missing element and get an empty string.
    return {};
}

std::string_view trimmed(std::string_view s) {
    const auto blank = " \t\r\n";
    const auto first = s.find_first_not_of(blank);
    // Blank text has to leave here: with first at npos, the substr below would throw out_of_range.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blank) - first + 1);
}

// The id an element is known by in messages: its own, or that of the nearest element around it that has one.
std::string idOf(xml_node node) {
    // Climbs towards the root until an id turns up. A CartesianPoint without one, inside a Surface
    // whose id is "su-1", is thus reported under that Surface, which the user can find in the
    // file.
    for (xml_node n = node; n; n = n.parent())
        if (auto id = n.attribute("id")) return fmt::format("{}“{}”", localName(n), id.value());
    return std::string(localName(node));
}

// A missing attribute and a blank one both come back as an empty string, so callers test for
// empty() alone. The result is a copy, independent of the document.
std::string attribute(xml_node node, const char* name) { return std::string(trimmed(node.attribute(name).value())); }

// Reads the whole trimmed text as one finite number or refuses the file. An element that is
// present but empty is refused too; callers test for absence before calling.
double numberIn(xml_node node) {
    const std::string_view text = trimmed(node.child_value());
    double value = 0;
    // from_chars ignores the locale and stops at the first character it cannot use, so the end
    // pointer must reach the end of the text: "3,5" stops at the comma and is refused. It also
    // accepts "inf" and "nan", hence the isfinite test.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        refuse(fmt::format("{}的{}“{}”不是有效的数值", idOf(node), localName(node), text));
    return value;
}

// The file's own units, declared on its root.
struct DeclaredUnits {
    // Each is a multiplier to SI: a file declared in feet has length 0.3048. Area and volume are
    // declared separately and are not derived from length.
    double length = 1, area = 1, volume = 1;
};

// Looks up one root attribute, falling back to the schema's default when it is missing or blank.
// Names must match the unit table exactly, so "Feet" gives 0.3048 while "feet" is refused.
double declared(xml_node root, const char* attributeName, const char* schemaDefault, Quantity q) {
    std::string unit = attribute(root, attributeName);
    if (unit.empty()) unit = schemaDefault;
    auto factor = siFactor(q, unit);
    if (!factor) refuse(fmt::format("gbXML根元素的{}单位“{}”无法识别（{}）", quantityName(q), unit, attributeName));
    return *factor;
}

class Reader {
public:
    // Runs before any element is read, so an unknown unit stops the import at once. The defaults
    // given here are SI units with factor 1.
    explicit Reader(xml_node root) : root_(root) {
        units_.length = declared(root, "lengthUnit", "Meters", Quantity::Length);
        units_.area = declared(root, "areaUnit", "SquareMeters", Quantity::Area);
        units_.volume = declared(root, "volumeUnit", "CubicMeters", Quantity::Volume);
        // The factor is dropped on purpose; the call remains for its refusal of an unknown
        // temperature unit.
        declared(root, "temperatureUnit", "C", Quantity::Temperature);
    }

    // Buildings and surfaces are looked for under each Campus, the construction data directly
    // under the root. Several Campus elements merge into the same lists, in file order. Because
    // references stay as id strings, a surface may name a construction that is read later.
    Model read() {
        Model model;
        model.version = attribute(root_, "version");
        eachChild(root_, "Campus", [&](xml_node campus) {
            if (xml_node location = child(campus, "Location")) readLocation(location, model);
            eachChild(campus, "Building", [&](xml_node b) { readBuilding(b, model); });
            eachChild(campus, "Surface", [&](xml_node s) { model.surfaces.push_back(readSurface(s)); });
        });
        eachChild(root_, "Construction", [&](xml_node c) { model.constructions.push_back(readConstruction(c)); });
        eachChild(root_, "Layer", [&](xml_node l) {
            // Material ids keep the file's order. A MaterialId without its reference still adds an
            // empty string, so positions match the elements.
            LayerRef layer{attribute(l, "id"), {}};
            eachChild(l, "MaterialId", [&](xml_node m) { layer.materialIds.push_back(attribute(m, "materialIdRef")); });
            model.layers.push_back(std::move(layer));
        });
        eachChild(root_, "Material", [&](xml_node m) { model.materials.push_back(readMaterial(m)); });
        eachChild(root_, "WindowType", [&](xml_node w) { model.windowTypes.push_back(readWindowType(w)); });
        return model;
    }

private:
    // A value in the unit its element names, or else in the file's declared unit (lengths, areas, volumes) or the SI unit.
    double measured(xml_node node, Quantity q) {
        // The element's own unit takes precedence over the root's: a Thickness of 200 with unit
        // "Millimeters" becomes 0.2 m even in a file declared in feet. A unit that belongs to
        // another quantity is refused like an unknown one.
        const std::string unit = attribute(node, "unit");
        double factor = 1;
        if (!unit.empty()) {
            auto f = siFactor(q, unit);
            if (!f) refuse(fmt::format("{}的{}单位“{}”无法识别", idOf(node), quantityName(q), unit));
            factor = *f;
        } else if (q == Quantity::Length) {
            factor = units_.length;
        } else if (q == Quantity::Area) {
            factor = units_.area;
        } else if (q == Quantity::Volume) {
            factor = units_.volume;
        }
        // With areaUnit "SquareFeet" and no unit of its own, an Area of 100 becomes 9.290304 m².
        // Quantities other than length, area and volume keep factor 1 here when no unit is named.
        return numberIn(node) * factor;
    }

    // Absence is the one case that gives nullopt; an element that is present with bad text or an
    // unknown unit refuses the file.
    std::optional<double> optionalMeasured(xml_node parent, std::string_view name, Quantity q) {
        xml_node node = child(parent, name);
        if (!node) return std::nullopt;
        return measured(node, q);
    }

    // The angles are taken as written, without a unit conversion. Each is set independently, so a
    // later Campus overwrites just the values it carries.
    void readLocation(xml_node location, Model& model) {
        if (xml_node n = child(location, "Latitude")) model.latitude = numberIn(n);
        if (xml_node n = child(location, "Longitude")) model.longitude = numberIn(n);
        if (xml_node n = child(location, "CADModelAzimuth")) model.cadModelAzimuth = numberIn(n);
    }

    void readBuilding(xml_node building, Model& model) {
        // The first building with a name that is not blank gives the model its name, while areas
        // add up: buildings of 500 and 300 m² give 800. If no building states an area, the total
        // stays unset rather than becoming zero.
        if (model.buildingName.empty()) model.buildingName = std::string(trimmed(child(building, "Name").child_value()));
        if (auto area = optionalMeasured(building, "Area", Quantity::Area)) model.buildingArea = model.buildingArea.value_or(0) + *area;
        eachChild(building, "BuildingStorey", [&](xml_node s) {
            Storey storey{attribute(s, "id"), std::string(trimmed(child(s, "Name").child_value())), {}};
            if (xml_node level = child(s, "Level")) storey.level = measured(level, Quantity::Length);
            model.storeys.push_back(std::move(storey));
        });
        eachChild(building, "Space", [&](xml_node s) { model.spaces.push_back(readSpace(s)); });
    }

    Space readSpace(xml_node s) {
        Space space;
        space.id = attribute(s, "id");
        space.name = std::string(trimmed(child(s, "Name").child_value()));
        space.storeyId = attribute(s, "buildingStoreyIdRef");
        space.conditionType = attribute(s, "conditionType");
        space.area = optionalMeasured(s, "Area", Quantity::Area);
        space.volume = optionalMeasured(s, "Volume", Quantity::Volume);
        if (xml_node people = child(s, "PeopleNumber")) {
            // The unit decides which field is filled: a head count goes to people, an area per
            // person to peopleAreaEach in m². 100 SquareFtPerPerson becomes 9.290304.
            // Dereferencing the factor relies on "SquareFeet" staying in the unit table.
            const std::string unit = attribute(people, "unit");
            if (unit.empty() || unit == "NumberOfPeople") space.people = numberIn(people);
            else if (unit == "SquareMPerPerson") space.peopleAreaEach = numberIn(people);
            else if (unit == "SquareFtPerPerson") space.peopleAreaEach = numberIn(people) * *siFactor(Quantity::Area, "SquareFeet");
            else refuse(fmt::format("{}的人数单位“{}”无法识别", idOf(people), unit));
        }
        // The total heat per person; a file that gives sensible and latent apart gives their sum.
        double sensibleAndLatent = 0;
        eachChild(s, "PeopleHeatGain", [&](xml_node gain) {
            const std::string kind = attribute(gain, "heatGainType");
            // Converted before the kind is looked at, so a bad number or unit refuses the file
            // even for a kind that is then ignored.
            const double w = measured(gain, Quantity::PowerPerPerson);
            if (kind.empty() || kind == "Total") space.peopleHeat = w;
            else if (kind == "Sensible" || kind == "Latent") sensibleAndLatent += w;
        });
        // A stated total wins over the parts wherever it stands in the file, which is why the sum
        // waits until all gains are read. 75 W sensible and 55 W latent give 130 W.
        if (!space.peopleHeat && sensibleAndLatent > 0) space.peopleHeat = sensibleAndLatent;
        space.lightPerArea = optionalMeasured(s, "LightPowerPerArea", Quantity::PowerPerArea);
        space.equipPerArea = optionalMeasured(s, "EquipPowerPerArea", Quantity::PowerPerArea);
        return space;
    }

    // Vertices keep the file's order, on which the direction of the polygon's normal depends.
    // Without a PolyLoop the result is empty.
    std::vector<Point> polygonOf(xml_node planar) {
        std::vector<Point> points;
        eachChild(child(planar, "PolyLoop"), "CartesianPoint", [&](xml_node p) {
            Point point{};
            size_t n = 0;
            eachChild(p, "Coordinate", [&](xml_node c) {
                // The guard keeps writes inside the three slots while n goes on counting, so the
                // message below can state how many coordinates there really were.
                if (n < 3) point[n] = numberIn(c) * units_.length;
                ++n;
            });
            if (n != 3) refuse(fmt::format("{}的顶点应有3个坐标，而有{}个", idOf(p), n));
            points.push_back(point);
        });
        return points;
    }

    // Reads both descriptions when both are present and stores them side by side without choosing
    // between them. Lengths use the file's unit; azimuth and tilt are kept as written.
    Outline outlineOf(xml_node element) {
        Outline outline;
        if (xml_node planar = child(element, "PlanarGeometry")) outline.polygon = polygonOf(planar);
        if (xml_node rect = child(element, "RectangularGeometry")) {
            if (xml_node w = child(rect, "Width")) outline.width = numberIn(w) * units_.length;
            if (xml_node h = child(rect, "Height")) outline.height = numberIn(h) * units_.length;
            if (xml_node a = child(rect, "Azimuth")) outline.azimuth = numberIn(a);
            if (xml_node t = child(rect, "Tilt")) outline.tilt = numberIn(t);
            if (xml_node p = child(rect, "CartesianPoint")) {
                std::array<double, 2> origin{};
                size_t n = 0;
                eachChild(p, "Coordinate", [&](xml_node c) {
                    if (n < 2) origin[n] = numberIn(c) * units_.length;
                    ++n;
                });
                // Two coordinates are enough here, and a third is counted but not stored. With
                // fewer than two the origin stays unset, whereas a polygon vertex with the wrong
                // count refuses the file.
                if (n >= 2) outline.origin = origin;
            }
        }
        return outline;
    }

    Surface readSurface(xml_node s) {
        Surface surface;
        surface.id = attribute(s, "id");
        surface.surfaceType = attribute(s, "surfaceType");
        surface.constructionId = attribute(s, "constructionIdRef");
        // Kept in file order and with repeats, one entry for each AdjacentSpaceId.
        eachChild(s, "AdjacentSpaceId", [&](xml_node a) { surface.adjacentSpaces.push_back(attribute(a, "spaceIdRef")); });
        surface.outline = outlineOf(s);
        eachChild(s, "Opening", [&](xml_node o) {
            Opening opening;
            opening.id = attribute(o, "id");
            opening.openingType = attribute(o, "openingType");
            opening.windowTypeId = attribute(o, "windowTypeIdRef");
            opening.constructionId = attribute(o, "constructionIdRef");
            opening.outline = outlineOf(o);
            surface.openings.push_back(std::move(opening));
        });
        return surface;
    }

    Construction readConstruction(xml_node c) {
        Construction construction{attribute(c, "id"), std::string(trimmed(child(c, "Name").child_value())), {}, {}};
        construction.uValue = optionalMeasured(c, "U-value", Quantity::UValue);
        eachChild(c, "LayerId", [&](xml_node l) { construction.layerIds.push_back(attribute(l, "layerIdRef")); });
        return construction;
    }

    // A property the file does not give stays unset, so the reader of the model can tell it apart
    // from a stated zero.
    Material readMaterial(xml_node m) {
        Material material;
        material.id = attribute(m, "id");
        material.thickness = optionalMeasured(m, "Thickness", Quantity::Length);
        material.conductivity = optionalMeasured(m, "Conductivity", Quantity::Conductivity);
        material.density = optionalMeasured(m, "Density", Quantity::Density);
        material.specificHeat = optionalMeasured(m, "SpecificHeat", Quantity::SpecificHeat);
        material.resistance = optionalMeasured(m, "R-value", Quantity::Resistance);
        return material;
    }

    WindowType readWindowType(xml_node w) {
        WindowType type;
        type.id = attribute(w, "id");
        type.name = std::string(trimmed(child(w, "Name").child_value()));
        type.uValue = optionalMeasured(w, "U-value", Quantity::UValue);
        eachChild(w, "Glaze", [&](xml_node g) {
            // Every Glaze is counted, but the thickness comes from the first alone. If that one
            // states none, the thickness stays unset even when a later pane has it.
            if (type.glazes++ == 0) type.glassThickness = optionalMeasured(g, "Thickness", Quantity::Length);
        });
        if (xml_node frame = child(w, "Frame")) {
            // Three places are tried in turn, and the first that is not blank wins: the type
            // attribute, the Name child, then the frame's own text.
            type.frame = attribute(frame, "type");
            if (type.frame.empty()) type.frame = std::string(trimmed(child(frame, "Name").child_value()));
            if (type.frame.empty()) type.frame = std::string(trimmed(frame.child_value()));
        }
        return type;
    }

    // A handle into the document rather than a copy, so the document must outlive the Reader.
    xml_node root_;
    DeclaredUnits units_;
};

// Separates a cut-off file from other bad XML, because the user can act on that. A fault at the
// last byte or beyond, such as offset 999 of 1000, means the parser ran out of input; elements
// still open at the end are reported by pugixml as a tag mismatch.
std::string parseFault(const pugi::xml_parse_result& parsed, size_t size) {
    if (parsed.status == pugi::status_no_document_element) return "文件中没有任何XML元素";
    if (static_cast<size_t>(parsed.offset) + 1 >= size || parsed.status == pugi::status_end_element_mismatch)
        return fmt::format("文件不完整：元素没有结束（可能被截断，位置{}）", parsed.offset);
    return fmt::format("文件不是有效的XML：{}（位置{}）", parsed.description(), parsed.offset);
}

}  // namespace

// Takes the bytes by value because in-place parsing writes into them and the nodes then point at
// them. As a parameter the buffer outlives the local document.
Model readGbxml(std::string bytes) {
    pugi::xml_document document;
    const size_t size = bytes.size();
    const auto parsed = document.load_buffer_inplace(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) refuse(parseFault(parsed, size));
    xml_node root = document.document_element();
    // The prefix is ignored but case is not: "gb:gbXML" passes and "GBXML" is refused.
    if (localName(root) != "gbXML")
        refuse(fmt::format("文件不是gbXML：根元素是“{}”，应为“gbXML”", localName(root)));
    return Reader(root).read();
}

}  // namespace qinglan::gbxml
