// The eight direction names of walls and windows and their compass steps:
// 45° steps clockwise from north.
#pragma once

#include <optional>
#include <string_view>

namespace qinglan {

// "北" 0, "东北" 1, "东" 2, "东南" 3, "南" 4, "西南" 5, "西" 6, "西北" 7; empty for any other text.
std::optional<int> compassStepOf(std::string_view direction);
// The direction name of a compass step, taken modulo 8.
std::string_view directionAtStep(int step);

}  // namespace qinglan
