// gbXML files: read and mapped, a file is either refused with a message or
// gives rooms on floors 1 to 100 whose rows hold finite, non-negative sizes.
#include <cmath>
#include <cstdlib>
#include <string>

#include "gbxml/building_mapping.h"
#include "gbxml/gbxml_reader.h"

using namespace qinglan;
using namespace qinglan::gbxml;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MappingSettings settings;
    settings.defaults = DefaultRecord::defaults();
    settings.libraryWalls = {{"墙", 1.0, "Ⅲ"}};
    MappedBuilding building;
    try {
        building = mapBuilding(readGbxml(std::string(reinterpret_cast<const char*>(data), size)), settings);
    } catch (const Refused& refused) {
        if (refused.message.empty()) std::abort();
        return 0;
    }
    for (const auto& row : building.rows) {
        if (row.RoomNo < 1001 || row.RoomNo > 100999 || row.RoomNo % 1000 == 0) std::abort();
        for (const auto& [column, member] : surfaceNumberColumns)
            if (!std::isfinite(row.*member) || row.*member < 0) std::abort();
    }
    return 0;
}
