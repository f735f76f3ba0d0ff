// Rewriting a dialog's own fields of the system parameter record and no other
// byte: a field another dialog owns is kept exactly as stored, even when its
// text would not survive a round trip (a name cut inside a character).
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "params/system_record.h"

namespace qinglan {

// A field of the record by its name (a programming error when there is none).
const LayoutField<SystemRecord>& systemField(std::string_view name);

// The fields `owned` of record 0 as stored, the others left as a new record
// has them. A dialog shows its own fields, and replaces them, even when a field
// it does not own is damaged; it shows a code outside its choices as stored.
SystemRecord readOwnedFields(const std::filesystem::path& sysFile, const std::vector<std::string_view>& owned);

// A number typed for a field of the record, refused beyond its kind's range
// with a message naming the field as the dialog labels it.
Expected<double> checkedSystemValue(std::string_view name, double value);

// Reads record 0, copies the bytes of `owned` from `changed` into it and
// writes it back in place. Throws StoreError naming the file.
void writeOwnedFields(const std::filesystem::path& sysFile, const SystemRecord& changed,
                      const std::vector<std::string_view>& owned);

}  // namespace qinglan
