/*
 * Holds the one list that says what the data directory consists of and how start-up treats each
 * file. The installer walks it in order and skips entries whose shipped file is absent, while
 * catalogueEntry finds a single entry by its path. A file that isn't listed is not installed.
 */
#include "store/catalogue.h"

#include <stdexcept>

namespace qinglan {

// The list is built on the first call and lives until the program ends, so references to it or its
// entries can be kept.
const std::vector<CatalogueEntry>& catalogue() {
    using R = ShippedRule;
    // The entry keeps the address of the schema, not a copy, so the Schema passed in must outlive
    // the list. The record size stays 0 because it has no meaning for a table.
    auto table = [](const char* path, const Schema& s, R rule, const char* content) {
        return CatalogueEntry{path, FileKind::Table, &s, 0, rule, content};
    };
    // The counterpart for files of fixed-size records: no schema, but the bytes of one record,
    // such as 312 for the system template. Readers of an entry must look at its kind before using
    // either field.
    auto record = [](const char* path, size_t size, R rule, const char* content) {
        return CatalogueEntry{path, FileKind::RecordFile, nullptr, size, rule, content};
    };
    // The rule matters most when adding an entry: ReplaceIfDifferent overwrites a user's copy that
    // differs from the shipped one, so a table the program or the user writes needs CopyIfMissing.
    // The help entry names a directory, whose pages are installed one by one under its rule.
    static const std::vector<CatalogueEntry> entries = {
        {files::help, FileKind::HelpPages, nullptr, 0, R::ReplaceIfDifferent, "help pages by context number"},
        record(files::templateDefaults, 272, R::ReplaceIfDifferent, "template: one default values record"),
        record(files::templateSystem, 312, R::ReplaceIfDifferent, "template: one system parameter record"),
        record(files::templateFaceResults, 464, R::ReplaceIfDifferent, "template: surface result records"),
        record(files::templateRoomResults, 488, R::ReplaceIfDifferent, "template: room result records"),
        table(files::templateAddDate, schemas::AddDate(), R::ReplaceIfDifferent, "template: heating parameters"),
        table(files::templateFloors, schemas::Building_Layer(), R::ReplaceIfDifferent, "template: floor table"),
        table(files::templateHeatAC, schemas::Loading_HAC(), R::ReplaceIfDifferent, "template: AC heat-load results"),
        table(files::templateHeat, schemas::Loading_H(), R::ReplaceIfDifferent, "template: space-heating results"),
        table(files::templateLibrary, schemas::Lib_Project(), R::ReplaceIfDifferent, "template: project library"),
        table(files::templateAirSystems, schemas::AirSystem(), R::ReplaceIfDifferent, "template: air systems"),
        table(files::templateSurfaces, schemas::AC_Face(), R::ReplaceIfDifferent, "template: surfaces table"),
        record(files::wallTemperatures, 192, R::ReplaceIfDifferent, "cooling-load temperatures"),
        record(files::placeCorrections, 168, R::ReplaceIfDifferent, "place corrections"),
        table(files::heatScratch, schemas::Load_Cal(), R::CopyIfMissing, "heating scratch rows"),
        table(files::heatExport, schemas::Loading_ex(), R::CopyIfMissing, "heating export (unused)"),
        table(files::designFloors, schemas::Building_Layer(), R::ReplaceIfDifferent, "design-time floor table"),
        table(files::climate, schemas::wea(), R::CopyIfMissing, "climate parameters"),
        table(files::roomNames, schemas::RoomName(), R::CopyIfMissing, "room names by building type"),
        table(files::library, schemas::Lib(), R::CopyIfMissing, "envelope type library"),
        table(files::library1, schemas::Lib(), R::CopyIfMissing, "second window library (unused)"),
        table(files::materials, schemas::K_material(), R::CopyIfMissing, "building materials"),
        table(files::layers, schemas::K_wall(), R::CopyIfMissing, "layers of the U-value calculator"),
        table(files::constructions, schemas::Lib_K_wall(), R::CopyIfMissing, "saved constructions"),
        table(files::infiltration, schemas::n_wind(), R::CopyIfMissing, "infiltration orientation factors"),
        table(files::copyScratch, schemas::ACFACE_cp(), R::CopyIfMissing, "room copy scratch rows"),
        table(files::coolingResults, schemas::ACLoading(), R::CopyIfMissing, "cooling results of the last run"),
        table(files::coolingExport, schemas::ACLoading_ex(), R::CopyIfMissing, "cooling export (unused)"),
        table(files::chartValues, schemas::AC_analyse(), R::CopyIfMissing, "values of the last chart"),
    };
    return entries;
}

// Paths are compared exactly, including case: "CommonDB/Lib.DB" is found and "commondb/lib.db" is
// not. The constants in files:: avoid such slips.
const CatalogueEntry& catalogueEntry(const std::string& path) {
    for (const auto& e : catalogue())
        if (e.path == path) return e;
    // An unknown path is a mistake in the program rather than a bad file, so this is not a
    // StoreError and passes the handlers that catch only those.
    throw std::logic_error("no catalogue entry " + path);
}

}  // namespace qinglan
