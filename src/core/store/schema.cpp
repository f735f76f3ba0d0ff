#include "store/schema.h"

#include <stdexcept>
#include <strings.h>

namespace qinglan {

int Schema::indexOf(std::string_view field) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.size() == field.size() &&
            strncasecmp(fields[i].name.c_str(), field.data(), field.size()) == 0)
            return static_cast<int>(i);
    return -1;
}

size_t Schema::at(std::string_view field) const {
    int i = indexOf(field);
    if (i < 0) throw std::logic_error("table " + name + " has no field " + std::string(field));
    return static_cast<size_t>(i);
}

// The surfaces table is indexed by room: the input dialog reads one room at a
// time from tables of 100 000 rows.
std::vector<std::string> indexedFields(const Schema& schema) {
    if (&schema == &schemas::AC_Face()) return {"RoomNo"};
    return {};
}

namespace schemas {

namespace {

constexpr auto I = FieldType::Integer;
constexpr auto R = FieldType::Real;
constexpr auto T = FieldType::Text;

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
    f.resize(count);
    return f;
}

std::vector<FieldDef> coolingResultFields() {
    return {{"RoomNo", I},       {"RoomName", T},      {"RoomArea", R},  {"RoomT", R},
            {"RoomRH", R},       {"FreshAir", R},      {"LoadAir", R},   {"LoadW", R},
            {"LatentLoad", R},   {"SensibleLoad", R},  {"LoadMaxTime", R}, {"LoadMax", R},
            {"LoadperM", R},     {"LoadMax_fresh", R}, {"LoadPerM_fresh", R}};
}

std::vector<FieldDef> libraryFields() {
    return {{"TY", I},     {"Name", T},  {"K", R},      {"Type", T},      {"Width", R},
            {"Height", R}, {"Area", R},  {"Length", R}, {"Hou_glass", R}};
}

}  // namespace

const Schema& AC_Face() { static const Schema s{"AC_Face", surfaceFields()}; return s; }
const Schema& ACFACE_cp() { static const Schema s{"ACFACE_cp", surfaceFields()}; return s; }
const Schema& Building_Layer() { static const Schema s{"Building_Layer", {{"Layer", I}, {"Height", R}}}; return s; }

const Schema& AddDate() {
    static const Schema s{"AddDate",
                          {{"Dir_N", R},    {"Dir_E", R},         {"Dir_SE", R},     {"Dir_S", R},  {"X_Wind", R},
                           {"X_Wall_D", R}, {"X_Win_Wall", R},    {"X_Time", R},     {"Win_fj", T}, {"Win_b", R},
                           {"T_sj", R},     {"Cr", R},            {"FH", T},         {"T_hj", R},   {"K_hj", R},
                           {"K_mid", R},    {"K_up", R},          {"K_safe", R},     {"Building_Name", T},
                           {"Building_F", T}}};
    return s;
}

const Schema& Loading_H() { static const Schema s{"Loading_H", heatingFields(21)}; return s; }
const Schema& Loading_HAC() { static const Schema s{"Loading_HAC", heatingFields(21)}; return s; }
const Schema& Load_Cal() { static const Schema s{"Load_Cal", heatingFields(19)}; return s; }
const Schema& Loading_ex() { static const Schema s{"Loading_ex", heatingFields(21)}; return s; }
// RunId: the run that wrote the row, against the run record of the project
// whose results they are (a table of an older program gains it, empty).
const Schema& ACLoading() {
    static const Schema s{"ACLoading", [] {
                              auto fields = coolingResultFields();
                              fields.push_back({"RunId", T, true});
                              return fields;
                          }()};
    return s;
}
const Schema& ACLoading_ex() { static const Schema s{"ACLoading_ex", coolingResultFields()}; return s; }
const Schema& AC_analyse() { static const Schema s{"AC_analyse", {{"Name", I}, {"ACLoad", R}}}; return s; }

const Schema& AirSystem() {
    static const Schema s{"AirSystem",
                          {{"SysName", T},   {"SysType", I},  {"Rooms", T},   {"Floors", T},
                           {"RoomList", T},  {"Mode", I},     {"DeltaT", R},  {"LeavingRH", R},
                           {"MinACH", R},    {"FreshAir", R}, {"FanRise", R}}};
    return s;
}

const Schema& wea() {
    static const Schema s{"wea",
                          {{"Province", T}, {"City", T}, {"Bw", R},  {"Dj", R},  {"H", R},   {"Pd", R},
                           {"Px", R},       {"Tdm", R},  {"Txm", R}, {"Tm", R},  {"Twx", R}, {"Twm", R},
                           {"Ty", R},       {"Tdn", R},  {"Tdk", R}, {"Tdl", R}, {"Tdt", R}, {"Txt", R},
                           {"Txk", R},      {"Txd", R},  {"Txc", R}, {"Vdm", R}, {"Vd", R},  {"Vx", R}}};
    return s;
}

const Schema& Lib() { static const Schema s{"Lib", libraryFields()}; return s; }
const Schema& Lib_Project() { static const Schema s{"Lib_Project", libraryFields()}; return s; }

const Schema& K_material() {
    static const Schema s{"K_material", {{"Name", T}, {"Ruo", R}, {"K", R}, {"C", R}}};
    return s;
}

const Schema& K_wall() {
    static const Schema s{"K_wall", {{"N", I}, {"K", R}, {"Hou", R}, {"K_X", R}, {"R_a", R}, {"Material", T, true}}};
    return s;
}

const Schema& Lib_K_wall() {
    static const Schema s{"Lib_K_wall",
                          {{"sys", I}, {"Name", T}, {"A1", R}, {"A2", R}, {"Wall_K", R},
                           {"N", I},   {"K", R},    {"Hou", R}, {"K_X", R}, {"R_a", R}, {"Material", T, true}}};
    return s;
}

const Schema& RoomName() { static const Schema s{"RoomName", {{"Building", T}, {"RoomName", T}}}; return s; }

const Schema& n_wind() {
    static const Schema s{"n_wind",
                          {{"City", T}, {"N", R}, {"NE", R}, {"E", R}, {"SE", R}, {"S", R}, {"SW", R}, {"W", R},
                           {"NW", R}}};
    return s;
}

}  // namespace schemas

}  // namespace qinglan
