/*
 * Reads and rewrites chosen fields of the system parameter record, located through its layout. A
 * save reads the stored record again, encodes the changed one and transplants only the byte ranges
 * of the named fields.
 */
#include "params/owned_fields.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/overloaded.h"
#include "store/record_file.h"

namespace qinglan {

const LayoutField<SystemRecord>& systemField(std::string_view name) {
    for (const auto& f : SystemRecord::layout())
        if (name == f.name) return f;
    throw std::logic_error("the system parameter record has no field " + std::string(name));
}

SystemRecord readOwnedFields(const std::filesystem::path& sysFile, const std::vector<std::string_view>& owned) {
    const RecordBuffer b = readRecord(sysFile, SystemRecord::size);
    SystemRecord r;
    for (auto name : owned) {
        const auto& f = systemField(name);
        // The member's type selects how its bytes are decoded. Arrays of 24 reals are not read
        // here, so naming one leaves it as a new record has it.
        std::visit(Overloaded{
                       [&](double SystemRecord::*d) { r.*d = b.getReal(f.offset); },
                       [&](int32_t SystemRecord::*i) { r.*i = b.getInt(f.offset); },
                       [&](std::string SystemRecord::*t) { r.*t = b.getText(f.offset, f.capacity); },
                       [&](std::array<double, 24> SystemRecord::*) {},
                   },
                   f.member);
    }
    return r;
}

// The field must have a kind, since it is dereferenced unchecked; call this for numeric fields
// that declare one.
Expected<double> checkedSystemValue(std::string_view name, double value) {
    const auto& f = systemField(name);
    return checkedValue(*f.kind, value, f.label);
}

void writeOwnedFields(const std::filesystem::path& sysFile, const SystemRecord& changed,
                      const std::vector<std::string_view>& owned) {
    RecordBuffer stored = readRecord(sysFile, SystemRecord::size);
    RecordBuffer encoded = changed.toBytes(stored);
    // Starts from the stored bytes and not from the encoded ones, because `changed` may hold mere
    // initial values in the fields its dialog does not own.
    std::vector<unsigned char> bytes = stored.bytes();
    for (auto name : owned) {
        const auto& f = systemField(name);
        auto from = encoded.bytes().begin() + static_cast<std::ptrdiff_t>(f.offset);
        // Copies the field's full width, so the remains of a longer earlier text are replaced too.
        std::copy(from, from + static_cast<std::ptrdiff_t>(byteCount(f)),
                  bytes.begin() + static_cast<std::ptrdiff_t>(f.offset));
    }
    writeRecord(sysFile, RecordBuffer(std::move(bytes)));
}

}  // namespace qinglan
