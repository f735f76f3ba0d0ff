#include "surfaces/directions.h"

#include <array>

namespace qinglan {

namespace {

constexpr std::array<std::string_view, 8> byStep = {"北", "东北", "东", "东南", "南", "西南", "西", "西北"};

}  // namespace

std::optional<int> compassStepOf(std::string_view direction) {
    for (int step = 0; step < 8; ++step)
        if (byStep[static_cast<size_t>(step)] == direction) return step;
    return std::nullopt;
}

std::string_view directionAtStep(int step) { return byStep[static_cast<size_t>(((step % 8) + 8) % 8)]; }

}  // namespace qinglan
