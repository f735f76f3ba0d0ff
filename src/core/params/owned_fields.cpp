#include "params/owned_fields.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "store/record_file.h"

namespace qinglan {

const LayoutField<SystemRecord>& systemField(std::string_view name) {
    for (const auto& f : SystemRecord::layout())
        if (name == f.name) return f;
    throw std::logic_error("the system parameter record has no field " + std::string(name));
}

void writeOwnedFields(const std::filesystem::path& sysFile, const SystemRecord& changed,
                      const std::vector<std::string_view>& owned) {
    RecordBuffer stored = readRecord(sysFile, SystemRecord::size);
    RecordBuffer encoded = changed.toBytes(stored);
    std::vector<unsigned char> bytes = stored.bytes();
    for (auto name : owned) {
        const auto& f = systemField(name);
        auto from = encoded.bytes().begin() + static_cast<std::ptrdiff_t>(f.offset);
        std::copy(from, from + static_cast<std::ptrdiff_t>(byteCount(f)),
                  bytes.begin() + static_cast<std::ptrdiff_t>(f.offset));
    }
    writeRecord(sysFile, RecordBuffer(std::move(bytes)));
}

}  // namespace qinglan
