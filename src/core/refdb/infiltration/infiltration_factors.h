// The shared table n_wind: per city the orientation factors n of the
// infiltration air quantity, edited by the infiltration-factor editor.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/reporter.h"

namespace qinglan {

struct FactorOrientation {
    const char* direction;  // the direction name of the surfaces
    const char* field;      // its field of n_wind
};
// The eight orientations in the order of the editor's boxes, north first, clockwise.
const std::vector<FactorOrientation>& factorOrientations();

struct InfiltrationFiles {
    std::filesystem::path climate;       // wea.DB, the cities that can be given factors
    std::filesystem::path infiltration;  // n_wind.db
};

// Every City of the climate table, in table order.
std::vector<std::string> climateCityList(const std::filesystem::path& climateFile);

// The factors of the first row of the city as box texts by field; nothing when the city has no row.
std::optional<std::map<std::string, std::string>> loadInfiltrationFactors(const std::filesystem::path& infiltrationFile,
                                                                           const std::string& city);

// Save: a city of the climate table and all eight factors, numbers not below
// 0; changes the city's first row or appends one.
Result saveInfiltrationFactors(const InfiltrationFiles& files, const std::string& city,
                               const std::map<std::string, std::string>& typed, Reporter& report);

// Delete the first row of the selected city, after asking.
Result deleteInfiltrationFactors(const std::filesystem::path& infiltrationFile, const std::string& selectedCity,
                                 Reporter& report);

}  // namespace qinglan
