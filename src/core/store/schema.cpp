/*
 * Builds the table definitions that the table layer works by. One function per table makes its
 * schema at the first call and hands out the same object from then on, so its address can stand
 * for the table and pointers to it stay valid. Tables with the same layout take their fields from
 * a shared builder, some with one field added at the end. A field's position in the list is its
 * index in rows, blocks and generated column lists, so reordering the list changes what a fixed
 * index means.
 */
#include "store/schema.h"

#include <stdexcept>
#include <strings.h>

namespace qinglan {

// Two linear passes, exact spelling first and then without regard to case, so code that reads many
// rows does better to look a field up once and keep the index.
int Schema::indexOf(std::string_view field) const {
    // Names as the schema spells them first: SQLite lets no table hold two
    // names that differ in case only, so the answer is the same, found sooner.
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == field) return static_cast<int>(i);
    // Equal length is required first because strncasecmp looks at no more than field.size()
    // characters: without it "type" would match Type1 in AC_Face. The bounded compare also suits a
    // view that has no terminating zero.
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.size() == field.size() &&
            strncasecmp(fields[i].name.c_str(), field.data(), field.size()) == 0)
            return static_cast<int>(i);
    return -1;
}

// Throws std::logic_error, not StoreError, so an unknown name passes through stopOnStoreError
// instead of being reported as a file failure.
size_t Schema::at(std::string_view field) const {
    int i = indexOf(field);
    if (i < 0) throw std::logic_error("table " + name + " has no field " + std::string(field));
    return static_cast<size_t>(i);
}

// The surfaces table is indexed by room: the input dialog reads one room at a
// time from tables of 100 000 rows.
std::vector<std::string> indexedFields(const Schema& schema) {
    // Compared by address, which works because AC_Face() returns one static object. A copy of that
    // schema gets no index, nor does ACFACE_cp, although its fields are the same.
    if (&schema == &schemas::AC_Face()) return {"RoomNo"};
    return {};
}

namespace schemas {

namespace {

constexpr auto I = FieldType::Integer;
constexpr auto R = FieldType::Real;
constexpr auto T = FieldType::Text;

// A real field of a fixed kind of quantity.
FieldDef real(const char* name, FieldKind kind) { return {name, R, false, kind}; }

// Shared by AC_Face and ACFACE_cp, so an index means the same field in both. No number here has a
// kind, so none is held against a range.
std::vector<FieldDef> surfaceFields() {
    return {{"RoomNo", I}, {"FaceNo", I}, {"RoomName", T}, {"Width", R}, {"Height", R},
            {"K", R},      {"Direction", T}, {"K1", R},   {"K2", R},       {"K3", R},
            {"K4", R},     {"Type1", T},  {"Type2", T},    {"Type3", T},    {"Type4", T}};
}

// The 21 fields of the heating results; the scratch table has the first 19.
std::vector<FieldDef> heatingFields(size_t count) {
    std::vector<FieldDef> f = {{"RoomNo", I},    {"RoomName", T},  {"Room_T", R},      {"RoomArea", R},
                               {"Wall", R},      {"Window", R},    {"Window_L", R},    {"Door", R},
                               {"Door_L", R},    {"Room_near", R}, {"Proof", R},       {"Ground", R},
                               {"Floor", R},     {"Outdoor", R},   {"Outdoor_L", R},   {"Outdoor_C", R},
                               {"Wall_home", R}, {"Wall_ladder", R}, {"Door_home", R}, {"Totel", R},
                               {"LoadPerM", R}};
    // Cuts from the end: 19 drops Totel and LoadPerM, 21 keeps the whole list. A count above 21
    // would add fields without a name.
    f.resize(count);
    return f;
}

// These 15 fields are the whole of ACLoading_ex and the start of ACLoading, so indexes 0 to 14
// agree between the two.
std::vector<FieldDef> coolingResultFields() {
    return {{"RoomNo", I},       {"RoomName", T},      {"RoomArea", R},  {"RoomT", R},
            {"RoomRH", R},       {"FreshAir", R},      {"LoadAir", R},   {"LoadW", R},
            {"LatentLoad", R},   {"SensibleLoad", R},  {"LoadMaxTime", R}, {"LoadMax", R},
            {"LoadperM", R},     {"LoadMax_fresh", R}, {"LoadPerM_fresh", R}};
}

std::vector<FieldDef> libraryFields() {
    using K = FieldKind;
    // Lib and Lib_Project share this list, so a field has the same index in both. The numbers made
    // by real() carry a kind and with it a range; the plain entries have none.
    return {{"TY", I},
            {"Name", T},
            real("K", K::UValue),
            {"Type", T},
            real("Width", K::Millimetres),
            real("Height", K::Millimetres),
            real("Area", K::Area),
            real("Length", K::Length),
            real("Hou_glass", K::GlassThickness)};
}

}  // namespace

const Schema& AC_Face() { static const Schema s{"AC_Face", surfaceFields()}; return s; }
const Schema& ACFACE_cp() { static const Schema s{"ACFACE_cp", surfaceFields()}; return s; }
const Schema& Building_Layer() {
    static const Schema s{"Building_Layer", {{"Layer", I}, real("Height", FieldKind::Length)}};
    return s;
}

const Schema& AddDate() {
    using K = FieldKind;
    static const Schema s{"AddDate",
                          {real("Dir_N", K::Percent), real("Dir_E", K::Percent), real("Dir_SE", K::Percent),
                           real("Dir_S", K::Percent), real("X_Wind", K::Percent), real("X_Wall_D", K::Percent),
                           real("X_Win_Wall", K::Percent), real("X_Time", K::Percent), {"Win_fj", T},
                           real("Win_b", K::Factor), real("T_sj", K::Temperature), real("Cr", K::Factor),
                           // Fixed values no run reads.
                           {"FH", T}, {"T_hj", R}, {"K_hj", R}, {"K_mid", R}, {"K_up", R},
                           real("K_safe", K::SafetyFactor), {"Building_Name", T}, {"Building_F", T}}};
    return s;
}

// RunDigest: the digest of the data the run read, committed with its rows (a
// table of an older program gains it, empty).
static std::vector<FieldDef> heatResultFields() {
    // RunDigest goes after the 21 shared fields, at index 21, so indexes 0 to 20 mean the same as
    // in Loading_ex. Its `true` lets checkColumns add the column to a stored table that has none.
    auto fields = heatingFields(21);
    fields.push_back({"RunDigest", T, true});
    return fields;
}
const Schema& Loading_H() { static const Schema s{"Loading_H", heatResultFields()}; return s; }
const Schema& Loading_HAC() { static const Schema s{"Loading_HAC", heatResultFields()}; return s; }
// The shorter list is the start of the longer one, so indexes 0 to 18 mean the same here as in the
// heating results.
const Schema& Load_Cal() { static const Schema s{"Load_Cal", heatingFields(19)}; return s; }
const Schema& Loading_ex() { static const Schema s{"Loading_ex", heatingFields(21)}; return s; }
// RunId: the run that wrote the row, against the run record of the project
// whose results they are (a table of an older program gains it, empty).
const Schema& ACLoading() {
    // The lambda is called on the spot, so that the list can be extended before the constant is
    // initialised; it runs once, with the static.
    static const Schema s{"ACLoading", [] {
                              auto fields = coolingResultFields();
                              fields.push_back({"RunId", T, true});
                              return fields;
                          }()};
    return s;
}
const Schema& ACLoading_ex() { static const Schema s{"ACLoading_ex", coolingResultFields()}; return s; }
// Name is an integer field here, where Lib and K_material use it for text: a text stored in it,
// when read as a number, is refused unless it is blank or a number.
const Schema& AC_analyse() { static const Schema s{"AC_analyse", {{"Name", I}, {"ACLoad", R}}}; return s; }

const Schema& AirSystem() {
    static const Schema s{"AirSystem",
                          {{"SysName", T},   {"SysType", I},  {"Rooms", T},   {"Floors", T},
                           {"RoomList", T},  {"Mode", I},     {"DeltaT", R},  {"LeavingRH", R},
                           {"MinACH", R},    {"FreshAir", R}, {"FanRise", R}}};
    return s;
}

const Schema& wea() {
    using K = FieldKind;
    // The kind decides the range, not the spelling of the name: Tdm, Txm and Tm are held to
    // relative humidity while the T fields around them are temperatures.
    static const Schema s{"wea",
                          {{"Province", T},
                           {"City", T},
                           real("Bw", K::Latitude),
                           real("Dj", K::Longitude),
                           real("H", K::Length),
                           real("Pd", K::Pressure),
                           real("Px", K::Pressure),
                           real("Tdm", K::RelativeHumidity),
                           real("Txm", K::RelativeHumidity),
                           real("Tm", K::RelativeHumidity),
                           real("Twx", K::Temperature),
                           real("Twm", K::Temperature),
                           real("Ty", K::Temperature),
                           real("Tdn", K::Temperature),
                           real("Tdk", K::Temperature),
                           real("Tdl", K::Temperature),
                           real("Tdt", K::Temperature),
                           real("Txt", K::Temperature),
                           real("Txk", K::Temperature),
                           real("Txd", K::Temperature),
                           real("Txc", K::Temperature),
                           real("Vdm", K::WindSpeed),
                           real("Vd", K::WindSpeed),
                           real("Vx", K::WindSpeed)}};
    return s;
}

const Schema& Lib() { static const Schema s{"Lib", libraryFields()}; return s; }
const Schema& Lib_Project() { static const Schema s{"Lib_Project", libraryFields()}; return s; }

const Schema& K_material() {
    using K = FieldKind;
    static const Schema s{"K_material",
                          {{"Name", T}, real("Ruo", K::Density), real("K", K::Conductivity), real("C", K::SpecificHeat)}};
    return s;
}

const Schema& K_wall() {
    using K = FieldKind;
    // K is a conductivity here but a U-value in Lib: limits go with the field of a schema, not
    // with its name. Material is empty in the rows of a stored table that gained it on opening, so
    // readers must expect that.
    static const Schema s{"K_wall",
                          {{"N", I},
                           real("K", K::Conductivity),
                           real("Hou", K::Millimetres),
                           real("K_X", K::Factor),
                           real("R_a", K::ThermalResistance),
                           {"Material", T, true}}};
    return s;
}

const Schema& Lib_K_wall() {
    using K = FieldKind;
    // The last six fields repeat K_wall in the same order, five places on: index i there is index
    // i + 5 here, for example Hou at 2 and at 7.
    static const Schema s{"Lib_K_wall",
                          {{"sys", I},
                           {"Name", T},
                           real("A1", K::SurfaceCoefficient),
                           real("A2", K::SurfaceCoefficient),
                           real("Wall_K", K::UValue),
                           {"N", I},
                           real("K", K::Conductivity),
                           real("Hou", K::Millimetres),
                           real("K_X", K::Factor),
                           real("R_a", K::ThermalResistance),
                           {"Material", T, true}}};
    return s;
}

const Schema& RoomName() { static const Schema s{"RoomName", {{"Building", T}, {"RoomName", T}}}; return s; }

const Schema& n_wind() {
    static const Schema s{"n_wind",
                          {{"City", T}, real("N", FieldKind::Factor), real("NE", FieldKind::Factor),
                           real("E", FieldKind::Factor), real("SE", FieldKind::Factor), real("S", FieldKind::Factor),
                           real("SW", FieldKind::Factor), real("W", FieldKind::Factor), real("NW", FieldKind::Factor)}};
    return s;
}

}  // namespace schemas

}  // namespace qinglan
