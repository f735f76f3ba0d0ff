// Every file of the data directory: its canonical name, kind and who writes it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "store/schema.h"

namespace qinglan {

enum class FileKind { Table, RecordFile, HelpPages };

// How the shipped copy of a file treats the user's copy at start-up.
enum class ShippedRule {
    CopyIfMissing,      // written by the program (shared tables a user edits, results, scratch)
    ReplaceIfDifferent  // never written by any command (templates, reference files, help)
};

struct CatalogueEntry {
    std::string path;         // relative to the data directory, '/' separated
    FileKind kind;
    const Schema* schema;     // tables only
    size_t recordSize;        // record files only
    ShippedRule rule;
    std::string content;
};

const std::vector<CatalogueEntry>& catalogue();
const CatalogueEntry& catalogueEntry(const std::string& path);

// Canonical names used by the code.
namespace files {
inline constexpr const char* help = "help";
inline constexpr const char* templateDefaults = "adefValue";
inline constexpr const char* templateSystem = "asysValue";
inline constexpr const char* templateFaceResults = "aFaceValue";
inline constexpr const char* templateRoomResults = "aRoomValue";
inline constexpr const char* templateAddDate = "AddDate.Db";
inline constexpr const char* templateFloors = "Building_layer1.Db";
inline constexpr const char* templateHeatAC = "Loading_HAC.Db";
inline constexpr const char* templateHeat = "Loading_H.Db";
inline constexpr const char* templateLibrary = "Lib_Project.Db";
inline constexpr const char* templateAirSystems = "AirSystem.Db";
inline constexpr const char* templateSurfaces = "db/ac_face.db";
inline constexpr const char* wallTemperatures = "wall_t.dat";
inline constexpr const char* placeCorrections = "Place_t.dat";
inline constexpr const char* heatScratch = "Load_Cal.DB";
inline constexpr const char* heatExport = "Loading_ex.DB";
inline constexpr const char* designFloors = "Building_Layer.db";
inline constexpr const char* climate = "CommonDB/wea.DB";
inline constexpr const char* roomNames = "CommonDB/RoomName.DB";
inline constexpr const char* library = "CommonDB/Lib.DB";
inline constexpr const char* library1 = "CommonDB/Lib1.db";
inline constexpr const char* materials = "CommonDB/K_material.DB";
inline constexpr const char* layers = "CommonDB/K_wall.db";
inline constexpr const char* constructions = "CommonDB/Lib_K_wall.db";
inline constexpr const char* infiltration = "CommonDB/n_wind.db";
inline constexpr const char* copyScratch = "db/ACFACE_cp.db";
inline constexpr const char* coolingResults = "db/ACLoading.DB";
inline constexpr const char* coolingExport = "db/ACLoading_ex.DB";
inline constexpr const char* chartValues = "db/AC_analyse.db";
}  // namespace files

}  // namespace qinglan
