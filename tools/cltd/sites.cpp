/*
 * Builds the list of places, with position and design-day air temperatures, out of the climate
 * records. A place in ownPosition keeps its own coordinates and borrows the temperatures of the
 * nearest usable station; any other name, after translation through climateCityOf, is looked up as
 * a city. Both paths end in stationSite, which reads the needed cells strictly, so a gap stops the
 * run with an exception instead of yielding a zero.
 */
#include "sites.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "cooling/cltd/place_names.h"
#include "cooling/engine/run_inputs.h"
#include "refdb/climate/station_position.h"

namespace qinglan::cltd {

namespace {

// Picker texts that are not the city of the climate data.
const std::map<std::string, std::string> climateCityOf{{"贵州", "贵阳"}, {"二连", "二连浩特"}};

struct Position {
    double latitude;
    double longitude;
};

// Places outside the climate data, with their own position; their air
// temperatures come from the nearest station that has them.
const std::map<std::string, Position> ownPosition{
    {"台北", {25 + 2 / 60.0, 121 + 31 / 60.0}},
    {"敦煌", {40 + 9 / 60.0, 94 + 41 / 60.0}},
    {"库车", {41 + 43 / 60.0, 82 + 57 / 60.0}},
};

double greatCircleKm(Position a, Position b) {
    return qinglan::greatCircleKm(a.latitude, a.longitude, b.latitude, b.longitude);
}

// Takes the cell only when the whole of it parses: "31.5" gives 31.5, while an empty cell, "31.5 "
// with a trailing space or "31,5" gives nothing.
std::optional<double> number(const std::string& cell) {
    if (cell.empty()) return std::nullopt;
    double v = 0;
    auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    if (error != std::errc() || end != cell.data() + cell.size()) return std::nullopt;
    return v;
}

double required(const refdata::CsvFile& climate, const refdata::CsvRecord& record, const std::string& column) {
    auto v = number(record[column]);
    if (!v) throw std::runtime_error(climate.where(record) + fmt::format("{} is not a number", column));
    return *v;
}

// Tests whether the cells hold numbers, not what the numbers are, so a temperature of 0 counts as
// present.
bool hasAirTemperatures(const refdata::CsvRecord& record) {
    return number(record["Txk"]) && number(record["Txd"]);
}

Site stationSite(const refdata::CsvFile& climate, const refdata::CsvRecord& record, const std::string& name) {
    Site s;
    s.name = name;
    s.station = record["City"];
    s.latitude = decimalDegrees(required(climate, record, "Bw"));
    s.longitude = decimalDegrees(required(climate, record, "Dj"));
    s.Txk = required(climate, record, "Txk");
    s.Txd = required(climate, record, "Txd");
    return s;
}

// The first match wins if a city occurs twice. The result refers into climate.records and must not
// outlive it.
const refdata::CsvRecord& cityRecord(const refdata::CsvFile& climate, const std::string& city) {
    for (const auto& record : climate.records)
        if (record["City"] == city) return record;
    throw std::runtime_error(fmt::format("{}: no city {}", climate.path.filename().string(), city));
}

Site nearestStationSite(const refdata::CsvFile& climate, const std::string& name, Position own) {
    const refdata::CsvRecord* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& record : climate.records) {
        // Stations without both temperatures are passed over before their position is read; one
        // that has them but lacks a numeric position throws.
        if (!hasAirTemperatures(record)) continue;
        Position p{decimalDegrees(required(climate, record, "Bw")), decimalDegrees(required(climate, record, "Dj"))};
        double d = greatCircleKm(own, p);
        // Strictly less, so of two stations equally far away the earlier record is kept.
        if (d < best) best = d, nearest = &record;
    }
    if (!nearest) throw std::runtime_error(fmt::format("{}: no station with Txk and Txd", climate.path.filename().string()));
    Site s = stationSite(climate, *nearest, name);
    // stationSite filled in the station's position; the place's own replaces it so that the sun is
    // computed where the place lies.
    s.latitude = own.latitude;
    s.longitude = own.longitude;
    s.distanceKm = best;
    return s;
}

}  // namespace

Site referenceSite(const refdata::CsvFile& climate) {
    return stationSite(climate, cityRecord(climate, defaultPlace), defaultPlace);
}

std::vector<Site> correctionSites(const refdata::CsvFile& climate) {
    std::vector<Site> sites;
    for (const std::string& name : placeNames()) {
        if (auto own = ownPosition.find(name); own != ownPosition.end()) {
            sites.push_back(nearestStationSite(climate, name, own->second));
            continue;
        }
        auto city = climateCityOf.find(name);
        sites.push_back(stationSite(climate, cityRecord(climate, city == climateCityOf.end() ? name : city->second), name));
    }
    return sites;
}

}  // namespace qinglan::cltd
