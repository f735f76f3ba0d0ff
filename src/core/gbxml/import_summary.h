// What an import did, for the user: rooms and floors, rows and areas per
// kind, the north angle and the place used, and every surface or value that
// was skipped or guessed, with its reason and the ids of the elements.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qinglan::gbxml {

struct SummaryNote {
    std::string reason;
    std::vector<std::string> ids;
};

struct KindTotals {
    std::string kind;  // the kind's list text, "外墙" ...
    int rows = 0;      // rows written
    int elements = 0;  // gbXML surfaces or openings they stand for
    double area = 0;   // m², walls gross
};

struct ImportSummary {
    std::string version, building;
    int rooms = 0;
    double roomArea = 0;  // m²
    std::vector<double> floorHeights;  // floor 1 first
    std::string storeySource;
    std::vector<KindTotals> kinds;
    std::vector<std::pair<std::string, int>> fileSurfaceTypes;  // surfaceType and how many, in first-seen order
    double northAngle = 0;
    std::string northSource;
    std::string province, city;
    std::optional<double> stationDistanceKm;
    std::string placeSource;
    std::vector<SummaryNote> skipped, guessed;

    void skip(const std::string& reason, const std::string& id) { note(skipped, reason, id); }
    void guess(const std::string& reason, const std::string& id) { note(guessed, reason, id); }
    KindTotals& kind(const std::string& name);
    void countFileSurface(const std::string& surfaceType);

private:
    static void note(std::vector<SummaryNote>& notes, const std::string& reason, const std::string& id);
};

// The summary as qtz prints it and the dialog shows it.
std::string summaryText(const ImportSummary& summary);
// The same as a JSON object, with every id.
std::string summaryJson(const ImportSummary& summary);

}  // namespace qinglan::gbxml
