// The range of values that makes physical sense for each kind of field. Every
// number entering the program (a dialog, a command, an interchange file, a
// record file, a table) is held against the range of its field's kind, so that
// an absurd but finite value is refused where it enters instead of turning into
// an infinite load three steps later.
#pragma once

#include <string>
#include <string_view>

#include "base/field_kind.h"
#include "base/result.h"

namespace qinglan {

struct ValueLimits {
    double low;
    double high;
};

ValueLimits limitsOf(FieldKind kind);

// True for a finite value within the kind's range, ends included.
bool withinLimits(FieldKind kind, double value);

// "安全系数 的数值 1e+308 超出合理范围（0～10）。"
std::string outOfLimitsMessage(std::string_view field, double value, FieldKind kind);

// The value when it lies within its kind's range; otherwise the message above.
Expected<double> checkedValue(FieldKind kind, double value, std::string_view field);

}  // namespace qinglan
