#include "cooling/cltd/place_choice.h"

#include "base/gb2312.h"
#include "cooling/cltd/place_names.h"

namespace qinglan {

namespace {

constexpr size_t nameCapacity = 20;

// The first 20 bytes of a name in GB2312, as the place records hold it.
std::string recordName(std::string_view utf8) {
    std::string gb = toGb2312Replacing(utf8);
    if (gb.size() > nameCapacity) gb.resize(nameCapacity);
    return gb;
}

const PlaceCorrection* find(const CltdTables& tables, const std::string& nameBytes) {
    for (const auto& place : tables.places())
        if (place.nameBytes == nameBytes) return &place;
    return nullptr;
}

}  // namespace

const PlaceCorrection* PlaceChoice::lookup(const CltdTables& tables, std::string_view city, Reporter& report) {
    if (rememberedPlace.empty()) {
        const PlaceCorrection* own = find(tables, recordName(city));
        cityFound = own != nullptr;
        if (cityFound) return own;

        std::string answer = report.choose(placePickerTitle, placeNames(), defaultPlace);
        // Closing the picker without a choice leaves its proposal standing.
        rememberedPlace = recordName(answer.empty() ? std::string_view(defaultPlace) : std::string_view(answer));
    }
    return find(tables, rememberedPlace);
}

}  // namespace qinglan
