/*
 * Gathers the results of an import and renders them twice, as text for reading and as JSON. While
 * the import runs, notes, kinds and surface types are grouped by a linear search that appends on
 * first sight, so the lists keep first-seen order. summaryText and summaryJson then just read the
 * finished summary; the text shortens long id lists and leaves out empty note sections, while the
 * JSON keeps every key.
 */
#include "gbxml/import_summary.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace qinglan::gbxml {

namespace {

// The text lists this many ids of a note; the JSON holds them all.
constexpr size_t idsShown = 8;

// Ten ids give the first eight followed by " 等10个": the number is the total, not the remainder.
// Exactly eight are listed without a suffix.
std::string idList(const std::vector<std::string>& ids) {
    std::string out;
    for (size_t i = 0; i < ids.size() && i < idsShown; ++i) out += (i ? "、" : "") + ids[i];
    if (ids.size() > idsShown) out += fmt::format(" 等{}个", ids.size());
    return out;
}

// Starting from array() makes an empty list print as [] instead of null.
nlohmann::ordered_json notesJson(const std::vector<SummaryNote>& notes) {
    auto out = nlohmann::ordered_json::array();
    for (const auto& n : notes) out.push_back({{"reason", n.reason}, {"ids", n.ids}});
    return out;
}

}  // namespace

// Ids with the same reason text share one note, so wording that differs at all starts a new one.
// Ids are not checked for repeats, and the count in the text includes them.
void ImportSummary::note(std::vector<SummaryNote>& notes, const std::string& reason, const std::string& id) {
    auto n = std::find_if(notes.begin(), notes.end(), [&](const SummaryNote& s) { return s.reason == reason; });
    // insert may reallocate, which invalidates the old iterator; taking its result keeps n
    // pointing at the new note.
    if (n == notes.end()) n = notes.insert(notes.end(), SummaryNote{reason, {}});
    n->ids.push_back(id);
}

// Finds or creates the totals of a kind for the caller to add to. The reference points into the
// vector, so finish with it before asking for another kind, which may reallocate.
KindTotals& ImportSummary::kind(const std::string& name) {
    auto k = std::find_if(kinds.begin(), kinds.end(), [&](const KindTotals& t) { return t.kind == name; });
    if (k == kinds.end()) k = kinds.insert(kinds.end(), KindTotals{name});
    return *k;
}

// The first sight of a type enters it with 1 and later ones add to it.
void ImportSummary::countFileSurface(const std::string& surfaceType) {
    auto t = std::find_if(fileSurfaceTypes.begin(), fileSurfaceTypes.end(), [&](const auto& p) { return p.first == surfaceType; });
    if (t == fileSurfaceTypes.end()) fileSurfaceTypes.emplace_back(surfaceType, 1);
    else ++t->second;
}

std::string summaryText(const ImportSummary& s) {
    std::string out = fmt::format("gbXML建筑模型导入：{}（gbXML版本 {}）\n", s.building.empty() ? "（未命名）" : s.building,
                                  s.version.empty() ? "未注明" : s.version);
    out += fmt::format("房间 {} 个，房间面积合计 {:.2f} m²；楼层 {} 层（{}）\n", s.rooms, s.roomArea, s.floorHeights.size(),
                       s.storeySource);
    // Index 0 is floor 1, hence f + 1.
    for (size_t f = 0; f < s.floorHeights.size(); ++f) out += fmt::format("  第{}层 层高 {:.2f} m\n", f + 1, s.floorHeights[f]);
    out += "传热面：\n";
    // A kind without area prints its row count alone, since an element count and 0.00 m² would
    // tell the user nothing.
    for (const auto& k : s.kinds)
        out += k.area > 0 ? fmt::format("  {} {} 行（文件中 {} 个），面积 {:.2f} m²\n", k.kind, k.rows, k.elements, k.area)
                          : fmt::format("  {} {} 行\n", k.kind, k.rows);
    out += "文件中的传热面类型：";
    for (size_t i = 0; i < s.fileSurfaceTypes.size(); ++i)
        out += fmt::format("{}{} {}", i ? "，" : "", s.fileSurfaceTypes[i].first, s.fileSurfaceTypes[i].second);
    out += "\n";
    out += fmt::format("北向角：{:g}°（{}）\n", s.northAngle, s.northSource);
    // The distance appears only if one was recorded; otherwise the source of the place stands
    // alone.
    out += s.stationDistanceKm ? fmt::format("地点：{} {}（{}，距离 {:.0f} km）\n", s.province, s.city, s.placeSource, *s.stationDistanceKm)
                               : fmt::format("地点：{} {}（{}）\n", s.province, s.city, s.placeSource);
    if (!s.skipped.empty()) {
        out += "未导入：\n";
        for (const auto& n : s.skipped) out += fmt::format("  {}（{}个）：{}\n", n.reason, n.ids.size(), idList(n.ids));
    }
    if (!s.guessed.empty()) {
        out += "推定或取默认值：\n";
        for (const auto& n : s.guessed) out += fmt::format("  {}（{}个）：{}\n", n.reason, n.ids.size(), idList(n.ids));
    }
    return out;
}

// ordered_json writes keys in the order they are assigned here, so moving a line changes the
// output.
std::string summaryJson(const ImportSummary& s) {
    nlohmann::ordered_json j;
    j["building"] = s.building;
    j["version"] = s.version;
    j["rooms"] = s.rooms;
    j["roomArea"] = s.roomArea;
    j["floorHeights"] = s.floorHeights;
    j["storeySource"] = s.storeySource;
    auto kinds = nlohmann::ordered_json::array();
    for (const auto& k : s.kinds) kinds.push_back({{"kind", k.kind}, {"rows", k.rows}, {"elements", k.elements}, {"area", k.area}});
    j["kinds"] = kinds;
    // Created as an object so that a file without surfaces gives {} and not null.
    auto types = nlohmann::ordered_json::object();
    for (const auto& [type, n] : s.fileSurfaceTypes) types[type] = n;
    j["fileSurfaceTypes"] = types;
    j["northAngle"] = s.northAngle;
    j["northSource"] = s.northSource;
    j["province"] = s.province;
    j["city"] = s.city;
    // A default-constructed value is JSON null, so the key is present even when no distance is
    // known.
    j["stationDistanceKm"] = s.stationDistanceKm ? nlohmann::ordered_json(*s.stationDistanceKm) : nlohmann::ordered_json();
    j["placeSource"] = s.placeSource;
    j["skipped"] = notesJson(s.skipped);
    j["guessed"] = notesJson(s.guessed);
    // dump throws on strings that are not valid UTF-8, so the names and ids must be UTF-8 by now.
    return j.dump(2) + "\n";
}

}  // namespace qinglan::gbxml
