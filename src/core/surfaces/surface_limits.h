// The sense check of a surface row: every number its kind uses within the
// range of that number's kind of quantity (base/value_limits.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/field_kind.h"
#include "base/result.h"
#include "surfaces/surface_rows.h"

namespace qinglan {

// The first number of the row beyond its range, named by room, kind and
// column: "房间1001的外墙: K 的数值 1E+308 超出合理范围（0～100）。"; none
// when every number makes sense or the FaceNo is no kind.
std::optional<std::string> senselessValue(const SurfaceRow& row);

// The kind of quantity a numeric column holds in rows of a kind; none for a
// column the kind does not use as a number.
std::optional<FieldKind> numberKindOf(int64_t faceNo, std::string_view column);

// A number typed for a column of rows of a kind, refused beyond its range
// with a message naming `label`.
Expected<double> checkedSurfaceValue(int64_t faceNo, std::string_view column, double value, std::string_view label);

}  // namespace qinglan
