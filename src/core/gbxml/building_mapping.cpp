/*
 * Turns a parsed gbXML model into the room-by-room rows of the load calculation, with a summary of
 * what was skipped or guessed. A Mapper first indexes the model by id, measures each surface,
 * settles north and the floors and numbers the conditioned spaces as rooms. Then it visits the
 * rooms in number order, gathers the surfaces and openings of each in a RoomParts, merges like
 * ones and writes the rows. Contradictory or unusable geometry ends the whole mapping with
 * Refused, while missing values are replaced by defaults and noted. The indexes point into the
 * model, so it must stay alive and unchanged during the run.
 */
#include "gbxml/building_mapping.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "gbxml/floor_plan.h"
#include "gbxml/gbxml_reader.h"
#include "gbxml/polygon_geometry.h"
#include "gains/people_heat.h"
#include "base/control_characters.h"
#include "base/gb2312.h"
#include "surfaces/directions.h"
#include "surfaces/surface_kinds.h"
#include "surfaces/input/window_derived.h"

namespace qinglan::gbxml {

namespace {

// An opening's vertices may stand this far outside its surface's outline, m: exporters round coordinates.
constexpr double openingTolerance = 0.05;
// and this far off its plane, m: some exporters draw the window in the middle of the wall's thickness.
constexpr double openingPlaneTolerance = 0.3;
// The calculations read this many bytes of a room name.
constexpr size_t roomNameBytes = 20;
// Like the limit for room names, these count GB2312 bytes and not characters, so a Chinese
// character uses up two of them.
constexpr size_t buildingNameBytes = 50;
constexpr size_t windowSpecBytes = 20;

// Leaves the whole mapping by exception, so the caller gets no half-filled building. Being
// noreturn, it can also stand as the last statement of a function that returns a value.
[[noreturn]] void refuse(std::string message) { throw Refused{std::move(message)}; }

std::string quoted(const std::string& kind, const std::string& id) { return fmt::format("{}“{}”", kind, id); }

// Works by exclusion: any other condition type, an empty one included, makes the space a room. The
// answer also decides which interior surfaces count, since only those towards an unconditioned
// space get a row.
bool isConditioned(const Space& s) {
    return s.conditionType != "Unconditioned" && s.conditionType != "Vented" && s.conditionType != "NaturallyVentedOnly";
}

// What mapRoom does with a surface; several gbXML types share one role. Ignored stands for known
// types that carry no load and Unknown for types not in the table of roleOf. Both lead to a skip
// and differ only in the note.
enum class SurfaceRole { ExternalWall, Roof, Interior, Ground, ExposedFloor, UndergroundWall, Ignored, Unknown };

// A type that is not in the table gives Unknown and no refusal, so a file with an unusual surface
// type can still be mapped and the surface shows up in the summary.
SurfaceRole roleOf(const std::string& type) {
    static const std::map<std::string, SurfaceRole, std::less<>> roles = {
        {"ExteriorWall", SurfaceRole::ExternalWall},       {"Roof", SurfaceRole::Roof},
        {"InteriorWall", SurfaceRole::Interior},           {"Ceiling", SurfaceRole::Interior},
        {"InteriorFloor", SurfaceRole::Interior},          {"UndergroundCeiling", SurfaceRole::Interior},
        {"SlabOnGrade", SurfaceRole::Ground},              {"UndergroundSlab", SurfaceRole::Ground},
        {"RaisedFloor", SurfaceRole::Ground},              {"ExposedFloor", SurfaceRole::ExposedFloor},
        {"UndergroundWall", SurfaceRole::UndergroundWall}, {"Shade", SurfaceRole::Ignored},
        {"Air", SurfaceRole::Ignored},                     {"FreestandingColumn", SurfaceRole::Ignored},
        {"EmbeddedColumn", SurfaceRole::Ignored},
    };
    auto r = roles.find(type);
    return r == roles.end() ? SurfaceRole::Unknown : r->second;
}

// Types that can form the floor of a space when roomArea has to add up its area. Ceiling and
// InteriorFloor may lie above or below the space, so the type alone does not settle it; roomArea
// also compares heights.
bool isFloorType(const std::string& type) {
    return type == "SlabOnGrade" || type == "UndergroundSlab" || type == "RaisedFloor" || type == "ExposedFloor" ||
           type == "InteriorFloor" || type == "Ceiling";
}

enum class OpeningKind { Window, GlazedDoor, Skylight, OpaqueDoor, Air, Unknown };

// The type name decides, except for a NonSlidingDoor: it counts as glazed only when it refers to a
// window type, and is otherwise opaque and stays part of the wall.
OpeningKind kindOf(const Opening& o) {
    const std::string& t = o.openingType;
    if (t == "FixedWindow" || t == "OperableWindow" || t == "SlidingWindow") return OpeningKind::Window;
    if (t == "FixedSkylight" || t == "OperableSkylight") return OpeningKind::Skylight;
    if (t == "SlidingDoor") return OpeningKind::GlazedDoor;
    if (t == "NonSlidingDoor") return o.windowTypeId.empty() ? OpeningKind::OpaqueDoor : OpeningKind::GlazedDoor;
    if (t == "Air") return OpeningKind::Air;
    return OpeningKind::Unknown;
}

// The plane figure of a surface or opening: from its polygon, or from its rectangle when it has none.
struct Figure {
    double area = 0, width = 0, height = 0;
    Vector normal;
    // Empty for a figure taken from a rectangle, which has no position in the model. Code that
    // needs a position tests this first and passes over such a surface.
    std::optional<Point> centroid;
    double bottom = 0, top = 0;  // z extent, m; 0 without a polygon
};

// A polygon takes precedence over a rectangle even when both are given. A figure that is returned
// has a positive area, because degenerate polygons and rectangles are refused here; later
// divisions by summed areas rely on that.
Figure figureOf(const Outline& outline, const std::string& what) {
    Figure f;
    if (!outline.polygon.empty()) {
        auto plane = planeFigure(outline.polygon);
        if (!plane) refuse(fmt::format("{}的多边形退化：顶点少于3个或围成的面积为零", what));
        f.area = plane->area;
        f.width = plane->width;
        f.height = plane->height;
        f.normal = plane->normal;
        f.centroid = plane->centroid;
        f.bottom = f.top = outline.polygon.front()[2];
        for (const auto& p : outline.polygon) f.bottom = std::min(f.bottom, p[2]), f.top = std::max(f.top, p[2]);
        return f;
    }
    if (outline.width && outline.height) {
        // Written as the negation of the wanted condition, so that a NaN width or height, for
        // which each comparison is false, is refused as well.
        if (!(*outline.width > 0 && *outline.height > 0 && *outline.width * *outline.height >= smallestArea))
            refuse(fmt::format("{}的矩形宽度或高度为零", what));
        f.width = *outline.width;
        f.height = *outline.height;
        f.area = f.width * f.height;
        // A rectangle without orientation is taken as upright (tilt 90) with azimuth 0.
        f.normal = normalOf(outline.azimuth.value_or(0), outline.tilt.value_or(90));
        return f;
    }
    refuse(fmt::format("{}没有几何形状（既无PlanarGeometry也无RectangularGeometry）", what));
}

// A text for a GB2312 field: none when it holds a control character (a line break would
// split the rows of reports) or a character without GB2312 code; cut on a character boundary.
std::optional<std::string> fieldText(const std::string& utf8, size_t bytes, bool& cut) {
    // The parameter cut is set only once the text has a GB2312 form, so callers start it at false.
    // The limit applies to the encoded length: eleven Chinese characters are 22 bytes, which
    // exceeds 20 and leaves ten characters.
    if (holdsControlCharacter(utf8)) return std::nullopt;
    auto gb = toGb2312(utf8);
    if (!gb) return std::nullopt;
    cut = gb->size() > bytes;
    return fromGb2312(cutGb2312(*gb, bytes));
}

// Nearest multiple of step, halves away from zero: 2.5406 with step 0.001 becomes 2.541.
double rounded(double v, double step) { return std::round(v / step) * step; }

// What the rows keep of a converted value: feet and inches leave digits no drawing meant.
double metres(double v) { return rounded(v, 0.001); }
double squareMetres(double v) { return rounded(v, 0.01); }
double uValueOf(double v) { return rounded(v, 0.001); }

// Sums the surfaces that end up in a single row: the external walls of a room in one compass
// direction, or all its roof surfaces. The sums stay unrounded until writeRoom makes the row.
struct WallGroup {
    double area = 0, width = 0, kArea = 0;
    std::map<std::string, double> classArea;
    // Distinct pairs of K and type class. More than one means that the row averages different
    // constructions, and writeRoom then adds a note.
    std::set<std::pair<double, std::string>> constructions;
    std::vector<std::string> ids;

    void add(double a, double w, const EnvelopeValues& v, const std::string& id) {
        area += a;
        width += w;
        kArea += v.K * a;
        classArea[v.typeClass] += a;
        constructions.emplace(v.K, v.typeClass);
        ids.push_back(id);
    }
    // Area-weighted mean: 10 m² at 0.5 and 30 m² at 0.9 give (5 + 27) / 40 = 0.8. A group whose
    // whole area was taken out by skylights gives 0 and no division by zero.
    double K() const { return area > 0 ? kArea / area : 0; }
    // The class with the largest total area; on a tie, the first in key order. It needs at least
    // one earlier add, because the maximum of an empty map cannot be dereferenced. Wall groups are
    // created together with their first add, and the roof is guarded by its ids.
    std::string typeClass() const {
        return std::max_element(classArea.begin(), classArea.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    }
};

struct WindowRow {
    int step = 0;
    double width = 0, height = 0, glass = 0, K = 0;
    std::string type, spec;
    int count = 0;
    // Leaves count out, since that is what merging changes. Exact comparison of the sizes works
    // because addWindow has already rounded width and height to the millimetre.
    bool sameAs(const WindowRow& o) const {
        return step == o.step && width == o.width && height == o.height && glass == o.glass && K == o.K &&
               type == o.type && spec == o.spec;
    }
};

struct SkylightRow {
    // The area grows with each merged skylight, while length stays that of the first one.
    // writeRoom derives the width from the two.
    double glass = 0, layers = 0, area = 0, length = 0;
};

// Everything one room collects before its rows are written.
struct RoomParts {
    // Steps run from 0 to 7, each 45° wide, as compassStep returns them. An entry exists only for
    // a direction that has a wall.
    std::map<int, WallGroup> walls;  // by compass step
    WallGroup roof;
    std::map<double, std::pair<double, std::vector<std::string>>> internal;  // K → area, ids
    std::vector<WindowRow> windows;
    std::vector<SkylightRow> skylights;
};

// The first group with a match wins, so the order of the groups matters: “塑钢” contains both 塑 and
// 钢 and must meet the plastic group before the steel group. The search is case-sensitive and finds
// parts of words. The result is empty when nothing matches, which callers take as an unknown
// frame.
std::string frameWord(const std::string& text) {
    static const std::vector<std::pair<std::vector<std::string>, std::string>> words = {
        {{"木", "wood", "Wood", "timber", "Timber", "WOOD"}, "木"},
        {{"塑", "vinyl", "Vinyl", "PVC", "pvc", "plastic", "Plastic", "uPVC"}, "塑钢"},
        {{"铝", "alumin", "Alumin", "ALUMIN"}, "铝合金"},
        {{"钢", "steel", "Steel", "STEEL", "metal", "Metal"}, "钢"},
    };
    for (const auto& [keys, word] : words)
        for (const auto& k : keys)
            if (text.find(k) != std::string::npos) return word;
    return {};
}

// Good for one run only, because run moves the result out. It keeps references to the model and
// the settings, so both must outlive it.
class Mapper {
public:
    Mapper(const Model& model, const MappingSettings& settings) : m_(model), s_(settings), d_(settings.defaults) {}

    // Each step uses what the earlier ones stored. The figures are needed for the extents, the
    // extents for the floors, and the floors for the room numbers.
    MappedBuilding run() {
        indexModel();
        out_.summary.version = m_.version;
        computeFigures();
        northAngle();
        std::map<std::string, SpaceExtent> extents = spaceExtents();
        const FloorPlan plan = planFloors(m_, extents, out_.summary);
        out_.floorHeights = plan.heights;
        out_.summary.floorHeights = plan.heights;
        numberRooms(plan);
        for (const auto& [roomNo, space] : rooms_) mapRoom(roomNo, *space, plan, extents.at(space->id));
        // Comes after the rooms because it falls back on the room area summed there and reads the
        // number of rooms.
        buildingValues();
        return std::move(out_);
    }

private:
    void indexModel() {
        for (const auto& s : m_.spaces) {
            if (s.id.empty()) refuse("有一个空间（Space）没有id");
            // Surfaces name their spaces by id, so with two spaces of one id it would be open
            // which of them a surface belongs to.
            if (!spaces_.emplace(s.id, &s).second) refuse(fmt::format("{}在文件中出现了两次", quoted("空间", s.id)));
        }
        // emplace keeps the first entry, so of several constructions or window types with the same
        // id the first in the file is used. Unlike a repeated space id, this is not refused.
        for (const auto& c : m_.constructions) constructions_.emplace(c.id, &c);
        for (const auto& w : m_.windowTypes) windowTypes_.emplace(w.id, &w);
        for (const auto& surface : m_.surfaces) {
            out_.summary.countFileSurface(surface.surfaceType);
            // Such a surface enters no list in surfacesOf_, so mapRoom does not meet it and this
            // note is its only trace apart from the count by type.
            if (surface.adjacentSpaces.empty()) out_.summary.skip("不与任何空间相邻的传热面（遮阳面、柱子等）", surface.id);
            for (const auto& id : surface.adjacentSpaces) {
                auto space = spaces_.find(id);
                if (space == spaces_.end())
                    refuse(fmt::format("{}的相邻空间“{}”在文件中不存在", quoted("传热面", surface.id), id));
                auto& ofSpace = surfacesOf_[id];
                // Comparing with the last entry is enough: surfaces are handled one after another,
                // so an earlier mention of this surface can only be at the end of the list.
                if (ofSpace.empty() || ofSpace.back() != &surface) ofSpace.push_back(&surface);  // a space named twice counts once
            }
        }
        // After this check each space has a non-empty list, which is why later code may use
        // surfacesOf_.at without a test.
        for (const auto& s : m_.spaces)
            if (surfacesOf_[s.id].empty()) refuse(fmt::format("{}没有任何传热面（Surface）", quoted("空间", s.id)));
    }

    // Measures every surface, also those that belong to no space, so a single degenerate polygon
    // refuses the file. The figures are keyed by the address of the surface within the model.
    void computeFigures() {
        for (const auto& surface : m_.surfaces) figures_.emplace(&surface, figureOf(surface.outline, quoted("传热面", surface.id)));
    }

    // The setting overrides the file, and without either the angle is 0. compassStep adds the
    // result to each azimuth in the model, so this must run before any room is mapped.
    void northAngle() {
        auto& sum = out_.summary;
        if (s_.north) {
            north_ = *s_.north;
            sum.northSource = "由 --north 指定";
        } else if (m_.cadModelAzimuth) {
            north_ = *m_.cadModelAzimuth;
            sum.northSource = "文件的CADModelAzimuth：模型Y轴自真北顺时针转过的角度";
        } else {
            north_ = 0;
            sum.northSource = "文件未给出CADModelAzimuth，模型Y轴取为真北";
        }
        sum.northAngle = north_;
    }

    // The vertical range of each space, taken from its surfaces with a polygon. A space without
    // such surfaces keeps a zero range, and mapRoom then uses the height of its floor.
    std::map<std::string, SpaceExtent> spaceExtents() {
        std::map<std::string, SpaceExtent> extents;
        for (const auto& space : m_.spaces) {
            SpaceExtent e;
            bool any = false;
            for (const Surface* surface : surfacesOf_[space.id]) {
                const Figure& f = figures_.at(surface);
                if (!f.centroid) continue;
                e.bottom = any ? std::min(e.bottom, f.bottom) : f.bottom;
                e.top = any ? std::max(e.top, f.top) : f.top;
                any = true;
            }
            e.height = e.top - e.bottom;
            // Volume over area takes precedence over the vertical range: 300 m³ on 100 m² gives 3
            // m even if the polygons span 3.6 m. Only height changes; bottom and top stay as
            // measured.
            if (space.volume && space.area && *space.area > 0 && *space.volume > 0) e.height = *space.volume / *space.area;
            extents[space.id] = e;
        }
        return extents;
    }

    // Room numbers are floor × 1000 plus a position counted from 1, so the third room of floor 2
    // is 2003. As rooms_ is ordered by number, the rows come out floor by floor.
    void numberRooms(const FloorPlan& plan) {
        std::map<int, std::vector<const Space*>> perFloor;
        for (const auto& space : m_.spaces) {
            if (!isConditioned(space)) {
                out_.summary.skip("非空调空间（conditionType 为 Unconditioned、Vented 或 NaturallyVentedOnly）不作为房间", space.id);
                continue;
            }
            perFloor[plan.floorOfSpace.at(space.id)].push_back(&space);
        }
        for (auto& [floor, spaces] : perFloor) {
            // Sorting by name and then id makes the numbers independent of the order of spaces in
            // the file. Ids are unique, so rooms of the same name also have a definite order.
            std::stable_sort(spaces.begin(), spaces.end(), [](const Space* a, const Space* b) {
                return std::tie(a->name, a->id) < std::tie(b->name, b->id);
            });
            // A thousandth room on floor 1 would get the number 2000, and dividing by 1000 in
            // mapRoom would place it on floor 2.
            if (spaces.size() > 999)
                refuse(fmt::format("第{}层有{}个空调空间，超过每层999个房间的编号范围（房间号为层号×1000+1至999）", floor, spaces.size()));
            for (size_t i = 0; i < spaces.size(); ++i) rooms_.emplace(floor * 1000 + static_cast<int64_t>(i) + 1, spaces[i]);
        }
    }

    // Mean of the surface centroids weighted by area, used to tell the inside of a room from the
    // outside. It stays at the origin when no surface has a polygon, but mapRoom uses it only for
    // a surface that has a centroid, and then the total is positive.
    Point spaceCentroid(const Space& space) const {
        Point c{};
        double total = 0;
        for (const Surface* surface : surfacesOf_.at(space.id)) {
            const Figure& f = figures_.at(surface);
            if (!f.centroid) continue;
            for (int k = 0; k < 3; ++k) c[k] += (*f.centroid)[k] * f.area;
            total += f.area;
        }
        if (total > 0)
            for (auto& v : c) v /= total;
        return c;
    }

    double roomArea(const Space& space, const SpaceExtent& extent) {
        if (space.area && *space.area > 0) return *space.area;
        double area = 0;
        for (const Surface* surface : surfacesOf_.at(space.id)) {
            const Figure& f = figures_.at(surface);
            // A floor must have its lowest point within 0.3 m of the bottom of the space. In a
            // space from 0 to 3 m, a slab at 0.1 m counts and the ceiling at 3 m does not.
            if (isFloorType(surface->surfaceType) && f.centroid && std::fabs(f.bottom - extent.bottom) < 0.3) area += f.area;
        }
        if (area <= 0) refuse(fmt::format("{}没有面积（Area），也没有可求面积的地面", quoted("空间", space.id)));
        out_.summary.guess("空间未给出面积，取其地面传热面面积之和", space.id);
        return area;
    }

    // Computed once per construction and use; its notes are repeated for every surface of it.
    struct Envelope {
        EnvelopeValues values;
        std::vector<std::string> notes;
    };

    EnvelopeValues envelope(const std::string& constructionId, SurfaceRole role, const std::string& surfaceId) {
        // Every role other than external wall and roof shares one slot, because envelopeOf treats
        // them all as internal. The use belongs in the key since the same construction can take
        // other defaults and another library in a wall than in a roof.
        const int use = role == SurfaceRole::ExternalWall ? 0 : role == SurfaceRole::Roof ? 1 : 2;
        auto [cached, fresh] = envelopes_.try_emplace({constructionId, use});
        if (fresh) cached->second = envelopeOf(constructionId, role);
        for (const auto& note : cached->second.notes) out_.summary.guess(note, surfaceId);
        return cached->second.values;
    }

    // Starts from the default values and replaces them by better data as far as the construction
    // has any. Each fallback leaves a note, and envelope passes the notes on for each surface
    // concerned.
    Envelope envelopeOf(const std::string& constructionId, SurfaceRole role) {
        const bool roof = role == SurfaceRole::Roof;
        const bool internal = role != SurfaceRole::ExternalWall && !roof;
        const auto& library = roof ? s_.libraryRoofs : internal ? s_.libraryInternalWalls : s_.libraryWalls;
        Envelope e;
        EnvelopeValues& v = e.values;
        v.K = roof ? d_.RoofK : internal ? d_.InnerWallK : d_.WallK;
        v.typeClass = roof ? d_.RoofType : internal ? std::string() : d_.WallType;
        std::string fallback = "默认值";
        // A new project's defaults hold no U-value; the library's first construction of the kind stands in.
        if (v.K <= 0 && !library.empty()) {
            v.K = library.front().K;
            if (!internal) v.typeClass = library.front().typeClass;
            fallback = fmt::format("库中第一个构造“{}”的值", library.front().name);
        }
        auto c = constructions_.find(constructionId);
        if (c == constructions_.end()) {
            e.notes.push_back(fmt::format("没有构造（Construction），传热系数和类型取{}", fallback));
            return e;
        }
        const auto materials = materialsOf(*c->second, m_);
        // A positive U-value in the file goes before one computed from the layers; if both are
        // missing, v.K keeps the fallback set above and its source is left as it was.
        if (c->second->uValue && *c->second->uValue > 0) {
            v.K = *c->second->uValue;
            v.kSource = Source::Given;
        } else if (auto u = layeredUValue(materials)) {
            v.K = *u;
            v.kSource = Source::Layers;
        } else {
            e.notes.push_back(fmt::format("构造既无U-value也无完整的材料层，传热系数取{}", fallback));
        }
        // Internal walls have no type class, so the search below would have no use for them.
        if (internal) return e;
        if (auto cls = layeredTypeClass(materials)) {
            v.typeClass = *cls;
            v.classSource = Source::Layers;
        } else if (auto near = nearestLibraryClass(v.K, library)) {
            // Compares by v.K, so the U-value must be settled before this point.
            v.typeClass = *near;
            v.classSource = Source::Library;
            e.notes.push_back("构造层缺少厚度、导热系数、密度或比热，类型取传热系数最接近的库中构造的类型");
        } else {
            e.notes.push_back(fmt::format("构造层不全且库中没有可比的构造，类型取{}", fallback));
        }
        return e;
    }

    // Turns an outward normal into one of eight directions: a model azimuth of 80° with north at
    // 30° is 110°, and 110 / 45 = 2.4 gives step 2. The double remainder wraps both ends: −50°
    // gives −1 and so 7, and 370° gives 8 and so 0.
    int compassStep(const Vector& outward) const {
        const double trueAzimuth = azimuthOf(outward) + north_;
        return static_cast<int>((std::lround(trueAzimuth / 45) % 8 + 8) % 8);
    }

    // The area is compared first, with a small allowance. Then two polygons are compared by
    // outline and plane, and two rectangles by the opening's origin, if it has one. For a mix of
    // polygon and rectangle the area alone decides.
    void checkOpeningWithin(const Opening& o, const Surface& surface, const Figure& of, const Figure& sf) {
        const std::string what = quoted("开口", o.id);
        bool within = of.area <= sf.area * (1 + 1e-6) + openingTolerance * openingTolerance;
        // planeFigure can be dereferenced here without a test because computeFigures has already
        // refused surfaces with a degenerate polygon.
        if (within && !o.outline.polygon.empty() && !surface.outline.polygon.empty())
            within = liesWithin(o.outline.polygon, surface.outline.polygon, *planeFigure(surface.outline.polygon),
                                openingTolerance, openingPlaneTolerance);
        else if (within && o.outline.polygon.empty() && o.outline.origin && surface.outline.polygon.empty()) {
            const auto [x, y] = *o.outline.origin;
            // The tolerance applies on all four sides: in a wall 3 m wide, an opening 1.42 m wide
            // at x = 1.6 ends at 3.02 and still passes.
            within = x >= -openingTolerance && y >= -openingTolerance && x + of.width <= sf.width + openingTolerance &&
                     y + of.height <= sf.height + openingTolerance;
        }
        if (!within) refuse(fmt::format("{}不在其所在的{}之内", what, quoted("传热面", surface.id)));
    }

    // Fills the row from the window type as far as it has data and otherwise from the default
    // window, with a note for each gap. The type text is put together here and can also supply the
    // U-value, so it must be complete before K is set.
    void addWindow(RoomParts& parts, const Opening& o, const Figure& f, int step, bool glazedDoor) {
        WindowRow w;
        w.step = step;
        w.width = rounded(f.width, 0.001);
        w.height = rounded(f.height, 0.001);
        w.count = 1;
        const WindowType* type = nullptr;
        if (auto t = windowTypes_.find(o.windowTypeId); t != windowTypes_.end()) type = t->second;
        const std::string defaultFrame = frameWord(d_.WindowType);
        const bool defaultDouble = d_.WindowType.rfind("双层", 0) == 0;
        bool doubleGlazed = defaultDouble;
        std::string frame = defaultFrame;
        w.glass = d_.GlassThickness;
        if (type) {
            // A known number of panes decides; next comes the U-value, where below 4.0 means
            // double glazing; otherwise the default window type applies.
            if (type->glazes > 0) doubleGlazed = type->glazes >= 2;
            else if (type->uValue) doubleGlazed = *type->uValue < 4.0;
            if (auto word = frameWord(type->frame); !word.empty()) frame = word;
            // The factor 1000 turns metres into the millimetres of the row: 0.006 becomes 6.
            if (type->glassThickness && *type->glassThickness > 0) w.glass = rounded(*type->glassThickness * 1000, 0.1);
            bool cut = false;
            // A name that cannot be stored in GB2312 leaves the specification empty. Shortening is
            // not reported here, unlike for room names.
            w.spec = fieldText(type->name, windowSpecBytes, cut).value_or("");
        }
        if (!type || type->glazes == 0) out_.summary.guess("窗没有玻璃层数据，单双层按窗型U值或默认窗户类型", o.id);
        if (!type || frameWord(type->frame).empty()) out_.summary.guess("窗没有窗框材料，取默认窗户类型的窗框", o.id);
        // Builds names such as “双层铝合金窗”. Without a frame in either the window type or the default
        // type, steel is used.
        w.type = std::string(doubleGlazed ? "双层" : "单层") + (frame.empty() ? "钢" : frame) + "窗";
        if (type && type->uValue && *type->uValue > 0) w.K = *type->uValue;
        else {
            w.K = windowUValueOfType(w.type).value_or(0);
            out_.summary.guess("窗没有U-value，传热系数按窗户类型", o.id);
        }
        if (glazedDoor) out_.summary.guess("玻璃门按外窗计（本程序没有门的类型）", o.id);
        // An equal window only raises the count of the existing row, so ten identical windows on
        // one side of a room give one row with count 10.
        for (auto& existing : parts.windows)
            if (existing.sameAs(w)) return void(++existing.count);
        parts.windows.push_back(w);
    }

    // Skylights are merged by glass thickness and number of panes alone, whatever their size. Both
    // come from the window type where it has them and otherwise from the default window.
    void addSkylight(RoomParts& parts, const Opening& o, const Figure& f) {
        SkylightRow sky;
        sky.glass = d_.GlassThickness;
        sky.layers = d_.WindowType.rfind("双层", 0) == 0 ? 2 : 1;
        if (auto t = windowTypes_.find(o.windowTypeId); t != windowTypes_.end()) {
            if (t->second->glazes > 0) sky.layers = t->second->glazes;
            if (t->second->glassThickness && *t->second->glassThickness > 0) sky.glass = rounded(*t->second->glassThickness * 1000, 0.1);
        } else {
            out_.summary.guess("天窗没有窗型，玻璃厚度和层数取默认窗户", o.id);
        }
        for (auto& existing : parts.skylights)
            if (existing.glass == sky.glass && existing.layers == sky.layers) return void(existing.area += f.area);
        sky.area = f.area;
        // Taken from the first skylight only. Two skylights of 1.2 × 1.0 m add up to 2.4 m² at
        // length 1.0 m, and writeRoom then gives the row a width of 2.4 m.
        sky.length = f.height;
        parts.skylights.push_back(sky);
    }

    // The openings of an external wall or roof; returns the area of those that leave it (skylights of a roof).
    double mapOpenings(RoomParts& parts, const Surface& surface, const Figure& sf, SurfaceRole role, int step) {
        double removed = 0;
        for (const auto& o : surface.openings) {
            const Figure of = figureOf(o.outline, quoted("开口", o.id));
            checkOpeningWithin(o, surface, of, sf);
            OpeningKind kind = kindOf(o);
            if (kind == OpeningKind::OpaqueDoor) {
                out_.summary.guess("不透明门计入其所在墙面的面积（本程序没有门的类型）", o.id);
                continue;
            }
            if (kind == OpeningKind::Air || kind == OpeningKind::Unknown) {
                out_.summary.skip(fmt::format("开口类型“{}”不参与负荷计算", o.openingType), o.id);
                continue;
            }
            // In a roof each glazed opening becomes a skylight, even when its type is a window or
            // a door.
            if (role == SurfaceRole::Roof) {
                addSkylight(parts, o, of);
                removed += of.area;
            } else {
                if (kind == OpeningKind::Skylight) out_.summary.guess("墙面上的天窗按外窗计", o.id);
                addWindow(parts, o, of, step, kind == OpeningKind::GlazedDoor);
            }
        }
        return removed;
    }

    void mapRoom(int64_t roomNo, const Space& space, const FloorPlan& plan, const SpaceExtent& extent) {
        auto& sum = out_.summary;
        // Undoes the numbering of numberRooms: room 2003 is on floor 2. Floors count from 1, hence
        // the index floor − 1 into the heights below.
        const int floor = static_cast<int>(roomNo / 1000);
        const double area = roomArea(space, extent);
        double height = extent.height;
        if (height <= 0.1) {
            height = plan.heights[floor - 1];
            sum.guess("空间高度取其楼层高度", space.id);
        }
        const Point centre = spaceCentroid(space);
        RoomParts parts;
        for (const Surface* surface : surfacesOf_.at(space.id)) {
            const Figure& f = figures_.at(surface);
            const SurfaceRole role = roleOf(surface->surfaceType);
            // A surface between two spaces is in the list of both. Testing for the first named
            // space makes sure that its walls and notes are recorded once and not once from each
            // side.
            const bool inside = surface->adjacentSpaces.front() == space.id;
            switch (role) {
                case SurfaceRole::ExternalWall: {
                    if (!inside) break;
                    Vector outward = f.normal;
                    // A normal that points against the line from the room's centre to the surface
                    // faces inwards. With the centre at x = 0, the wall at x = 5 and the normal
                    // (−1, 0, 0) the product is −5, so the normal is turned. Otherwise the wall
                    // and its windows would be listed under the opposite direction.
                    if (f.centroid && dot(outward, between(centre, *f.centroid)) < 0) {
                        outward = Vector{-outward.x, -outward.y, -outward.z};
                        sum.guess("外墙多边形的法向指向房间内部，已按房间形心翻转", surface->id);
                    }
                    const int step = compassStep(outward);
                    // The result is dropped because nothing is removed from a wall: its row keeps
                    // the gross area, windows included.
                    mapOpenings(parts, *surface, f, role, step);
                    parts.walls[step].add(f.area, f.width, envelope(surface->constructionId, role, surface->id), surface->id);
                    break;
                }
                case SurfaceRole::Roof: {
                    if (!inside) break;
                    const double skylights = mapOpenings(parts, *surface, f, role, 0);
                    // Skylights have rows of their own, so the roof keeps only the rest: 30 m²
                    // with 2 m² of skylights counts as 28 m². The openings must therefore be
                    // mapped first.
                    parts.roof.add(f.area - skylights, f.width, envelope(surface->constructionId, role, surface->id), surface->id);
                    break;
                }
                case SurfaceRole::Interior: {
                    const Space* other = otherSide(*surface, space);
                    if (!other) {
                        if (inside) sum.skip("内部传热面只有一侧空间，另一侧不在模型中", surface->id);
                    } else if (isConditioned(*other)) {
                        if (inside) sum.skip("两侧均为空调房间的内部传热面（室温相同，不计）", surface->id);
                    } else {
                        // Added whichever space the surface names first, because the unconditioned
                        // neighbour is not mapped as a room and would not record it.
                        addInternal(parts, *surface, f, role);
                    }
                    if (!surface->openings.empty() && inside) sum.skip("内部传热面上的开口不计", surface->id);
                    break;
                }
                case SurfaceRole::Ground:
                    sum.skip("接地地面不单独成行：第1层房间的地面传热由采暖计算按房间面积计算", surface->id);
                    if (floor != 1) sum.guess("接地地面所在房间不在第1层，采暖计算不计其地面传热", surface->id);
                    break;
                case SurfaceRole::ExposedFloor:
                    addInternal(parts, *surface, f, role);
                    sum.guess("架空楼板（ExposedFloor）按内墙计，邻室温度取室外日平均温度", surface->id);
                    break;
                case SurfaceRole::UndergroundWall:
                    if (inside) sum.skip("地下外墙与土壤接触，不单独计算", surface->id);
                    break;
                case SurfaceRole::Ignored:
                    if (inside) sum.skip("遮阳面、空气面和柱子不参与负荷计算", surface->id);
                    break;
                case SurfaceRole::Unknown:
                    if (inside) sum.skip(fmt::format("未知的传热面类型“{}”", surface->surfaceType), surface->id);
                    break;
            }
        }
        writeRoom(roomNo, space, area, height, parts);
    }

    // Gives null when the surface names only this space, also when it names it twice. Ids found
    // here are known to exist, as indexModel has checked them.
    const Space* otherSide(const Surface& surface, const Space& space) const {
        for (const auto& id : surface.adjacentSpaces)
            if (id != space.id) return spaces_.at(id);
        return nullptr;
    }

    void addInternal(RoomParts& parts, const Surface& surface, const Figure& f, SurfaceRole role) {
        const EnvelopeValues v = envelope(surface.constructionId, role, surface.id);
        // Rounding the key brings nearly equal U-values into one row: 1.2341 and 1.2339 both go to
        // 1.234. The map also lists the rows by rising K.
        auto& group = parts.internal[rounded(v.K, 0.001)];
        group.first += f.area;
        group.second.push_back(surface.id);
    }

    std::string roomName(int64_t roomNo, const Space& space) {
        bool cut = false;
        // cut stays false when the text is rejected, and the rejected or empty name is replaced by
        // a generated one that contains the room number.
        auto text = space.name.empty() ? std::nullopt : fieldText(space.name, roomNameBytes, cut);
        if (!text) {
            out_.summary.guess(space.name.empty() ? "空间没有名称，房间名称取“房间”加房间号" : "空间名称含控制字符或GB2312不能表示的字符，房间名称取“房间”加房间号", space.id);
            return fmt::format("房间{}", roomNo);
        }
        if (cut) out_.summary.guess(fmt::format("空间名称超过{}字节，已截断", roomNameBytes), space.id);
        return *text;
    }

    // Rows are kept in the order of the calls, so writeRoom adds the room itself before its parts.
    template <class Input>
    void add(int64_t roomNo, const Input& in) {
        out_.rows.push_back(rowOf(roomNo, in));
    }

    // Counts rows and elements separately, as one row can stand for several surfaces or windows.
    // Loads such as people and lighting pass an area of 0.
    void tally(int64_t faceNo, int elements, double area) {
        KindTotals& k = out_.summary.kind(kindName(faceNo));
        ++k.rows;
        k.elements += elements;
        k.area += area;
    }

    // Writes the room first, then walls, windows, roof, internal walls, skylights and loads.
    // Values are rounded only here, after all merging, so rounding errors do not add up over the
    // surfaces.
    void writeRoom(int64_t roomNo, const Space& space, double area, double height, RoomParts& parts) {
        auto& sum = out_.summary;
        RoomInput room;
        room.name = roomName(roomNo, space);
        room.height = metres(height);
        room.temperature = d_.DesignTemp;
        room.humidity = d_.DesignRH;
        room.freshAirRate = d_.FreshAirRate;
        room.areaOverride = squareMetres(area);
        add(roomNo, room);
        ++sum.rooms;
        // Adds the rounded area, so the total agrees with the room rows.
        sum.roomArea += room.areaOverride;

        // The directions table and not the map of walls sets the order of the wall rows.
        for (const auto& d : directions) {
            auto w = parts.walls.find(d.compassStep);
            if (w == parts.walls.end()) continue;
            const WallGroup& g = w->second;
            if (g.constructions.size() > 1)
                sum.guess("同一房间同一朝向的外墙构造不同，合为一行：面积加权的传热系数，类型取面积最大者", fmt::format("{}{}", roomNo, d.name));
            WallInput wall;
            wall.areaOverride = squareMetres(g.area);
            wall.width = metres(g.width);
            // Derived from the totals so that width times height gives the area again: walls of 12
            // m² and 6 m² with widths of 4 m and 2 m give 18 / 6 = 3 m.
            wall.height = wall.width > 0 ? metres(wall.areaOverride / wall.width) : 0;
            wall.u = uValueOf(g.K());
            wall.direction = std::string(d.name);
            wall.type = g.typeClass();
            add(roomNo, wall);
            tally(face::ExternalWall, static_cast<int>(g.ids.size()), wall.areaOverride);
        }
        for (const auto& w : parts.windows) {
            WindowInput window;
            window.width = w.width;
            window.height = w.height;
            window.glassMm = w.glass;
            window.count = w.count;
            window.winterU = uValueOf(w.K);
            window.jointLength = windowJointLength(w.width, w.height);
            window.direction = std::string(directionAtStep(w.step).name);
            window.type = w.type;
            window.innerShade = d_.InnerShade;
            window.outerShade = d_.OuterShade;
            window.specification = w.spec;
            add(roomNo, window);
            tally(face::ExternalWindow, w.count, window.glazedArea());
        }
        // typeClass needs at least one surface, so a room without a roof must not get past this
        // test.
        if (!parts.roof.ids.empty()) {
            const WallGroup& g = parts.roof;
            if (g.constructions.size() > 1)
                sum.guess("同一房间的屋面构造不同，合为一行：面积加权的传热系数，类型取面积最大者", std::to_string(roomNo));
            RoofInput roof;
            roof.areaOverride = squareMetres(g.area);
            roof.width = metres(g.width);
            roof.length = roof.width > 0 ? metres(roof.areaOverride / roof.width) : 0;
            roof.u = uValueOf(g.K());
            roof.type = g.typeClass();
            add(roomNo, roof);
            tally(face::Roof, static_cast<int>(g.ids.size()), roof.areaOverride);
        }
        for (const auto& [K, group] : parts.internal) {
            InternalWallInput wall;
            wall.height = metres(height);
            // Only the area of internal walls was collected, so the width is worked back from the
            // height of the room: 13.5 m² at 3 m gives 4.5 m. Floors that count as internal walls
            // are treated in the same way.
            wall.width = metres(group.first / wall.height);
            wall.u = uValueOf(K);
            wall.neighbourTemperature = s_.adjacentTemperature;
            add(roomNo, wall);
            tally(face::InternalWall, static_cast<int>(group.second.size()), group.first);
        }
        for (const auto& sky : parts.skylights) {
            SkylightInput skylight;
            skylight.length = metres(sky.length);
            skylight.width = metres(sky.area / skylight.length);
            skylight.glassMm = sky.glass;
            skylight.panes = sky.layers;
            add(roomNo, skylight);
            tally(face::Skylight, 1, skylight.area());
        }
        writeLoads(roomNo, space, area);
    }

    // Finds the activity whose total heat at the design temperature is closest to the heat per
    // person in the file. At 26 °C the totals are 108, 134, 171, 235 and 407 W, so 130 W gives
    // “极轻劳动”. On a tie the lighter activity stays, because only a smaller gap replaces it.
    std::string labourOf(const Space& space) {
        if (!space.peopleHeat) return d_.Labour;
        // The order must match the activity numbers 1 to 5 of PeopleHeat, since the best number
        // less one is the index here.
        static const std::array<std::string, 5> labours = {"静坐", "极轻劳动", "轻劳动", "中等劳动", "重劳动"};
        int best = 0;
        double bestGap = 0;
        for (int a = 1; a <= 5; ++a) {
            auto heat = PeopleHeat(a, d_.DesignTemp);
            if (!heat) continue;
            const double gap = std::fabs(heat->sensible + heat->latent - *space.peopleHeat);
            if (!best || gap < bestGap) best = a, bestGap = gap;
        }
        return best ? labours[best - 1] : d_.Labour;
    }

    void writeLoads(int64_t roomNo, const Space& space, double area) {
        auto& sum = out_.summary;
        double people = 0;
        // A number of people comes before an area per person, and the default density is used only
        // when neither is usable.
        if (space.people) people = *space.people;
        else if (space.peopleAreaEach && *space.peopleAreaEach > 0) people = area / *space.peopleAreaEach;
        else {
            people = area * d_.PeopleDensity;
            sum.guess("空间没有人数（PeopleNumber），按默认人员密度", space.id);
        }
        // Rounded before the test, so a room with 0.4 persons gets no row for people. In the usual
        // rounding mode halves go to the even number: 2.5 becomes 2.
        people = std::nearbyint(people);
        if (people > 0) {
            if (!space.peopleHeat) sum.guess("空间没有每人散热量，劳动强度取默认值", space.id);
            PeopleInput in;
            in.count = people;
            in.start = d_.PeopleIn;
            in.end = d_.PeopleOut;
            in.clustering = d_.ClusterFactor;
            in.labour = labourOf(space);
            add(roomNo, in);
            tally(face::People, 1, 0);
        }
        double light = 0;
        // A density of 0 in the file is accepted as it stands and gives no row; the default
        // applies only when the value is absent.
        if (space.lightPerArea) light = *space.lightPerArea * area;
        else {
            light = d_.LightPower * area;
            sum.guess("空间没有照明功率密度（LightPowerPerArea），按默认值", space.id);
        }
        if (light > 0) {
            LightingInput in;
            in.power = rounded(light, 0.01);
            in.on = d_.LightOn;
            in.off = d_.LightOff;
            in.lamp = d_.LampType;
            add(roomNo, in);
            tally(face::Lighting, 1, 0);
        }
        // Unlike people and lighting, equipment has no default power, so a missing or zero density
        // means no row.
        if (space.equipPerArea && *space.equipPerArea > 0) {
            EquipmentInput in;
            in.power = rounded(*space.equipPerArea * area, 0.01);
            in.start = d_.EquipOn;
            in.stop = d_.EquipOff;
            in.type = d_.EquipType;
            add(roomNo, in);
            tally(face::Equipment, 1, 0);
        } else {
            sum.skip("空间没有设备功率密度（EquipPowerPerArea），不设设备", space.id);
        }
    }

    void buildingValues() {
        auto& sum = out_.summary;
        bool cut = false;
        auto name = fieldText(m_.buildingName, buildingNameBytes, cut);
        if (!name) sum.guess("建筑名称含控制字符或GB2312不能表示的字符，未导入", "Building");
        out_.name = name.value_or("");
        sum.building = out_.name;
        out_.totalArea = squareMetres(m_.buildingArea && *m_.buildingArea > 0 ? *m_.buildingArea : sum.roomArea);
        if (!(m_.buildingArea && *m_.buildingArea > 0)) sum.guess("建筑没有总面积（Area），取房间面积之和", "Building");
        // The standard height is the one most floors have; of equally many, the lower floor's.
        std::map<double, int> counts;
        for (double h : out_.floorHeights) ++counts[rounded(h, 0.01)];
        int most = 0;
        // Going through the floors from the bottom with a strict comparison keeps the lower floor
        // on a tie. Heights are counted to the centimetre but the result is the unrounded height:
        // 4.2, 3.6 and 3.6 give 3.6.
        for (double h : out_.floorHeights)
            if (counts[rounded(h, 0.01)] > most) most = counts[rounded(h, 0.01)], out_.standardHeight = h;
        if (sum.rooms > 0)
            sum.guess(fmt::format("房间的室内设计温度、相对湿度和新风标准取工程默认值（{:g}°C，{:g}%，{:g} m³/(h·人)）", d_.DesignTemp,
                                  d_.DesignRH, d_.FreshAirRate),
                      "全部房间");
        for (const auto& name : {"外墙", "外窗", "屋面", "内墙", "天窗", "人员", "灯光", "设备"}) sum.kind(name);
        // Puts the totals in a fixed order whatever rows came first. A kind that is not listed is
        // sorted to the end, and the stable sort keeps such kinds in their previous order.
        std::stable_sort(sum.kinds.begin(), sum.kinds.end(), [](const KindTotals& a, const KindTotals& b) {
            static const std::vector<std::string> order = {"外墙", "外窗", "屋面", "内墙", "天窗", "人员", "灯光", "设备"};
            return std::find(order.begin(), order.end(), a.kind) < std::find(order.begin(), order.end(), b.kind);
        });
    }

    const Model& m_;
    const MappingSettings& s_;
    const DefaultRecord& d_;
    MappedBuilding out_;
    double north_ = 0;
    std::map<std::string, const Space*> spaces_;
    std::map<std::string, const Construction*> constructions_;
    std::map<std::string, const WindowType*> windowTypes_;
    std::map<std::string, std::vector<const Surface*>> surfacesOf_;
    // Filled once by computeFigures and read with at() afterwards. Openings are not kept here;
    // mapOpenings measures them when it meets them.
    std::map<const Surface*, Figure> figures_;
    std::map<int64_t, const Space*> rooms_;
    // Keyed by construction id and use: 0 external wall, 1 roof, 2 all others. Surfaces without a
    // known construction are cached as well, under the id they give.
    std::map<std::pair<std::string, int>, Envelope> envelopes_;
};

}  // namespace

// Each call works with a Mapper of its own, so nothing carries over from one building to the next.
// Refused passes through to the caller.
MappedBuilding mapBuilding(const Model& model, const MappingSettings& settings) { return Mapper(model, settings).run(); }

}  // namespace qinglan::gbxml
