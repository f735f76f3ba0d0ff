// The shared climate table: the outdoor design conditions of a city, one row
// per province and city, edited by the climate editor and read by the engines.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/reporter.h"

namespace qinglan {

// The 22 value fields in the order the editor checks its boxes.
const std::vector<std::string_view>& climateBoxOrder();
// The fields an engine reads; only their boxes may not be left empty.
bool climateValueRequired(std::string_view field);

// The editor's boxes: province, city and the value boxes by field name.
struct ClimateTexts {
    std::string Province;
    std::string City;
    std::map<std::string, std::string> values;
};

struct ClimateFiles {
    std::filesystem::path climate;       // wea.DB
    std::filesystem::path infiltration;  // n_wind.db
};

// Every Province once, in order of first occurrence.
std::vector<std::string> climateProvinces(const std::filesystem::path& climateFile);
// The City of every row of the province, in table order.
std::vector<std::string> climateCities(const std::filesystem::path& climateFile, const std::string& province);

// Load and the first checks of Delete: a province typed and a city selected.
Result checkClimateChoice(const std::string& province, const std::string& selectedCity, Reporter& report);

// The values of the first row of the province and city as box texts (empty
// for an empty field); nothing when there is no such row.
std::optional<std::map<std::string, std::string>> loadClimateRow(const std::filesystem::path& climateFile,
                                                                  const std::string& province,
                                                                  const std::string& city);

// Save: the boxes checked in their order, all converted before the row is
// changed or appended; a city without infiltration factors gets the default
// row (n = 1 in all eight orientations).
Result saveClimateRow(const ClimateFiles& files, const ClimateTexts& typed, Reporter& report);

// Delete the first row of the province and city, after asking.
Result deleteClimateRow(const std::filesystem::path& climateFile, const std::string& province,
                        const std::string& selectedCity, Reporter& report);

}  // namespace qinglan
