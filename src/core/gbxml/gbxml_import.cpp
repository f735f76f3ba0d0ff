/*
 * Creates a project from a gbXML file by reading the model, choosing a climate row, mapping the
 * building and writing the result into the tables of a staged project. importGbxml settles the
 * overwrite question and the north angle before it opens the file, then gives buildNewProject a
 * callback that works on the staged paths. Refusals and store errors thrown along the way end in
 * one pair of handlers, which report them. The summary reaches the caller only after the tables
 * are written, because writing can still add a guess.
 */
#include "gbxml/gbxml_import.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "gbxml/building_mapping.h"
#include "gbxml/gbxml_reader.h"
#include "params/system_record.h"
#include "project/project_build.h"
#include "refdb/climate/station_position.h"
#include "refdb/library/envelope_library.h"
#include "store/catalogue.h"
#include "base/numbers.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "store/table.h"
#include "surfaces/surface_limits.h"
#include "surfaces/surface_rows.h"

namespace qinglan {

namespace fs = std::filesystem;
using gbxml::Refused;

namespace {

std::string fileBytes(const fs::path& file) {
    std::error_code ec;
    // With an error code the check yields false instead of throwing, so a missing file and a
    // directory both end in this refusal.
    if (!fs::is_regular_file(file, ec)) throw Refused{fmt::format("gbXML文件 {} 不存在或不是普通文件", file.string())};
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Refused{fmt::format("无法打开gbXML文件 {}", file.string())};
    std::stringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

// The climate row chosen for the project and why.
struct Place {
    std::string province, city;
    // Absent when the file lacks a coordinate or no station was found.
    std::optional<double> distanceKm;
    std::string source;
    // Absent when no row was chosen or its Txd is blank; the import then uses the default design
    // temperature.
    std::optional<double> dailyMean;  // Txd, °C
};

// The name must match exactly, and the first matching row counts.
std::optional<Row> climateRow(const fs::path& climate, const std::string& city) {
    for (auto& row : Table(climate, schemas::wea()).rows())
        if (row.text("City") == city) return row;
    return std::nullopt;
}

// A typed city comes before the file's coordinates, and these before the template's city. In the
// last case province and city stay empty, which writeProject and importGbxml read as keeping what
// the template holds.
Place choosePlace(const ProjectContext& context, const gbxml::Model& model, const GbxmlImportOptions& options) {
    const fs::path climate = context.data(files::climate);
    Place place;
    std::optional<Row> row;
    if (!options.place.empty()) {
        row = climateRow(climate, options.place);
        // A typed city that is not in the table is refused, rather than quietly replaced by the
        // nearest station.
        if (!row) throw Refused{fmt::format("气象参数表中没有城市“{}”", options.place)};
        place.source = "由 --place 指定";
        // The choice is already made here; the distance is only for the summary.
        if (model.latitude && model.longitude)
            place.distanceKm = greatCircleKm(*model.latitude, *model.longitude, decimalDegrees(row->real("Bw")),
                                             decimalDegrees(row->real("Dj")));
    } else if (model.latitude && model.longitude) {
        auto nearest = nearestStation(climate, *model.latitude, *model.longitude);
        if (nearest) {
            row = climateRow(climate, nearest->city);
            place.distanceKm = nearest->distanceKm;
            place.source = fmt::format("距文件所给经纬度（北纬{:.2f}°，东经{:.2f}°）最近的气象台站", *model.latitude, *model.longitude);
        } else {
            place.source = "气象参数表中没有台站位置，沿用模板的城市";
        }
    } else {
        place.source = "文件没有经纬度，沿用模板的城市";
    }
    if (row) {
        place.province = row->text("Province");
        place.city = row->text("City");
        // A blank cell must stay absent, or the fallback in importGbxml would not be taken and no
        // guess recorded.
        if (!row->isEmpty("Txd")) place.dailyMean = row->real("Txd");
    }
    return place;
}

// Entries without a positive K are left out, as they would distort the search for the nearest
// U-value. Walls and roofs also need a type class, since that is what the search returns; internal
// walls may lack one.
std::vector<gbxml::LibraryConstruction> libraryOf(const ProjectContext& context, LibraryKind kind) {
    std::vector<gbxml::LibraryConstruction> out;
    const LibraryTable library = sharedLibrary(context.dataDir);
    for (const auto& row : Table(library.file, *library.schema).rows())
        if (row.integer("TY") == static_cast<int64_t>(kind) && row.real("K") > 0 &&
            (kind == LibraryKind::InternalWall || !row.text("Type").empty()))
            out.push_back({row.text("Name"), row.real("K"), row.text("Type")});
    return out;
}

// The building is not const because a missing safety factor adds a guess to its summary.
void writeProject(const ProjectPaths& paths, gbxml::MappedBuilding& building, const Place& place) {
    // The record is read, changed and written back, so fields not set here keep the template's
    // values.
    auto sys = SystemRecord::read(paths.sys);
    sys.BuildingName = building.name;
    sys.TotalArea = building.totalArea;
    sys.FloorHeight = building.standardHeight;
    sys.FloorCount = static_cast<double>(building.floorHeights.size());
    // Zero counts as not set; a factor of 1 leaves the loads as they are.
    if (sys.SafetyFactor == 0) {
        sys.SafetyFactor = 1;
        building.summary.guess("模板没有安全系数，取1.0（不放大负荷）", "建筑物概况");
    }
    // An empty city means that none was chosen, and overwriting would blank the template's place.
    if (!place.city.empty()) {
        sys.Province = place.province;
        sys.City = place.city;
    }
    sys.write(paths.sys);

    std::vector<Row> floors;
    for (size_t f = 0; f < building.floorHeights.size(); ++f) {
        Row& row = floors.emplace_back(schemas::Building_Layer());
        row.set("Layer", static_cast<int64_t>(f + 1)).set("Height", building.floorHeights[f]);
    }
    // The whole table is replaced, so no floors of the template remain beside the imported ones.
    Table(paths.la, schemas::Building_Layer()).replaceAll(floors);
    replaceSurfaceRows(paths.facec, building.rows);

    Table heating(paths.add, schemas::AddDate());
    auto rows = heating.rows();
    // Only the first row takes the name and area; if the template has no row, none is added.
    if (!rows.empty()) {
        rows.front().set("Building_Name", building.name).set("Building_F", formatFixed(building.totalArea, 2));
        heating.update(rows.front());
    }
}

}  // namespace

// Answering no to the question stops the import before the gbXML file is opened.
Result importGbxml(const ProjectContext& context, const fs::path& projectFile, const fs::path& gbxmlFile,
                   const GbxmlImportOptions& options, gbxml::ImportSummary& summary, Reporter& report) {
    std::error_code ec;
    if (fs::exists(projectFile, ec) && !options.replaceConfirmed &&
        !report.question(fmt::format("项目文件 {} 已经存在，是否用导入的建筑替换它？", projectFile.string())))
        return Result::stopped();
    std::optional<double> north;
    // Blank or only spaces leaves north empty, so that no typed angle replaces the one in the
    // file.
    if (!trim(options.north).empty()) {
        auto typed = parseReal(options.north);
        if (!typed) return report.error(typed.error());
        // The finite check is needed because NaN compares false with everything and would pass the
        // range test alone. Exactly -360 and 360 are accepted.
        if (!std::isfinite(*typed) || std::fabs(*typed) > 360) return report.error("北向角应在-360°至360°之间");
        north = *typed;
    }
    try {
        BusyScope busy(report, "正在导入gbXML建筑模型，请稍候...");
        // Reading and choosing the place come before buildNewProject, so an unreadable file or
        // unknown city fails before its callback runs.
        const gbxml::Model model = gbxml::readGbxml(fileBytes(gbxmlFile));
        if (model.spaces.empty()) throw Refused{"gbXML文件中没有任何空间（Space）"};
        const Place place = choosePlace(context, model, options);
        return buildNewProject(
            context, projectFile,
            [&](const ProjectPaths& staged, Reporter&) {
                gbxml::MappingSettings settings;
                settings.defaults = DefaultRecord::read(staged.def);
                settings.north = north;
                // Falls back to the design temperature just read from the staged defaults, so the
                // defaults must be loaded first.
                settings.adjacentTemperature = place.dailyMean.value_or(settings.defaults.DesignTemp);
                settings.libraryWalls = libraryOf(context, LibraryKind::ExternalWall);
                settings.libraryRoofs = libraryOf(context, LibraryKind::Roof);
                settings.libraryInternalWalls = libraryOf(context, LibraryKind::InternalWall);
                gbxml::MappedBuilding building = gbxml::mapBuilding(model, settings);
                // A number of the file beyond the sense of its kind would stop every run on the project.
                for (const auto& row : building.rows)
                    if (auto senseless = senselessValue(row)) throw Refused{"gbXML文件中的数值不合理：" + *senseless};
                // The guess can be added only now, since the summary comes from mapBuilding. A
                // building without rows has nothing that uses the temperature.
                if (!place.dailyMean && !building.rows.empty())
                    building.summary.guess("没有城市的夏季空调日平均温度，非空调邻室和架空楼板的邻室温度取默认室内设计温度", "Txd");
                // Must come before the summary is moved out, as it may add a guess, and before the
                // staged record is read back below for the province and city.
                writeProject(staged, building, place);
                summary = std::move(building.summary);
                // With no place chosen, the summary names the one that the template left in the
                // staged record.
                summary.province = place.province.empty() ? SystemRecord::read(staged.sys).Province : place.province;
                summary.city = place.city.empty() ? SystemRecord::read(staged.sys).City : place.city;
                summary.stationDistanceKm = place.distanceKm;
                summary.placeSource = place.source;
            },
            report);
    } catch (const Refused& r) {
        // Also catches what the callback throws, such as an unreasonable number or too many
        // floors.
        return report.error(r.message);
    } catch (const StoreError& e) {
        return report.error(e.what());
    }
}

}  // namespace qinglan
