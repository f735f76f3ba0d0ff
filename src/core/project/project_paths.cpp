/*
 * Builds sibling file names by gluing a fixed suffix onto a base path, and recognises such names
 * again by their endings. basePathOf gives the base that ProjectPaths::fromBase expands into one
 * path per sibling, and bySuffix finds those paths again. The suffixes are spelled out in the
 * table, in fromBase and in bySuffix, so a new sibling must be added to all three.
 */
#include "project/project_paths.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "store/catalogue.h"

namespace qinglan {

namespace fs = std::filesystem;

const std::array<Sibling, 11>& siblings() {
    static const std::array<Sibling, 11> list = {{
        {"def.dat", files::templateDefaults},
        {"sys.dat", files::templateSystem},
        {"fac.dat", files::templateFaceResults},
        {"rom.dat", files::templateRoomResults},
        {"facec.DB", files::templateSurfaces},
        {"Add.DB", files::templateAddDate},
        {"LA.DB", files::templateFloors},
        {"HAC.DB", files::templateHeatAC},
        {"H.DB", files::templateHeat},
        {"PRG.DB", files::templateLibrary},
        {"AirSys.DB", files::templateAirSystems, true},
    }};
    return list;
}

std::vector<std::string> projectFileSuffixes() {
    std::vector<std::string> suffixes;
    for (const auto& s : siblings()) suffixes.push_back(s.suffix);
    suffixes.push_back(runDigestSuffix);
    suffixes.push_back(coolingRunSuffix);
    return suffixes;
}

ProjectPaths ProjectPaths::fromBase(const fs::path& base) {
    // Appends with += because / would insert a separator: base /p/office gives /p/officedef.dat,
    // not /p/office/def.dat.
    auto sibling = [&](const char* suffix) {
        fs::path p = base;
        p += suffix;
        return p;
    };
    ProjectPaths p;
    p.base = base;
    p.def = sibling("def.dat");
    p.sys = sibling("sys.dat");
    p.fac = sibling("fac.dat");
    p.rom = sibling("rom.dat");
    p.facec = sibling("facec.DB");
    p.add = sibling("Add.DB");
    p.la = sibling("LA.DB");
    p.hac = sibling("HAC.DB");
    p.h = sibling("H.DB");
    p.prg = sibling("PRG.DB");
    p.airSystems = sibling("AirSys.DB");
    return p;
}

// Matches case exactly and returns a reference into this object, so it must not outlive it. The
// run record suffixes have no field here and throw.
const fs::path& ProjectPaths::bySuffix(const std::string& suffix) const {
    if (suffix == "def.dat") return def;
    if (suffix == "sys.dat") return sys;
    if (suffix == "fac.dat") return fac;
    if (suffix == "rom.dat") return rom;
    if (suffix == "facec.DB") return facec;
    if (suffix == "Add.DB") return add;
    if (suffix == "LA.DB") return la;
    if (suffix == "HAC.DB") return hac;
    if (suffix == "H.DB") return h;
    if (suffix == "PRG.DB") return prg;
    if (suffix == "AirSys.DB") return airSystems;
    throw std::logic_error("no sibling " + suffix);
}

fs::path basePathOf(const fs::path& projectFile, const std::string& baseName) {
    fs::path folder = projectFile.parent_path();
    // Joining with "" keeps a trailing separator, so the suffix lands inside the folder: /p/
    // becomes /p/def.dat, not /pdef.dat.
    if (baseName.empty()) return folder / "";
    return folder / baseName;
}

namespace {

bool endsWithIgnoringCase(const std::string& text, const std::string& end) {
    // The length test comes first, since std::equal would otherwise read past the start of a
    // shorter text.
    return text.size() >= end.size() &&
           std::equal(end.rbegin(), end.rend(), text.rbegin(), [](char a, char b) {
               // tolower is undefined for negative values, which bytes of Chinese names can be as
               // plain char.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool namedAsProjectFile(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    if (endsWithIgnoringCase(name, ".QTZ")) return true;
    // Only the ending counts, whatever the base: "mathh.db" matches through "H.DB".
    for (const auto& sibling : siblings())
        if (endsWithIgnoringCase(name, sibling.suffix)) return true;
    return false;
}

}  // namespace qinglan
