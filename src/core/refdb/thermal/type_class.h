// The six cooling-load temperature type classes, heavy (1 = Ⅰ) to light
// (6 = Ⅵ), by the thermal inertia index D = Σ R·S of a construction. The one
// published anchor is the 370 mm solid brick wall plastered on both sides
// (D ≈ 5.3), which is type Ⅱ; the other bounds split the range of common
// walls and roofs so that each class holds constructions of similar decrement
// and time shift, and no common construction sits so close to a bound that
// the rounding of S in the materials tables changes its class:
//   Ⅰ  D ≥ 6.0        (490 mm brick)
//   Ⅱ  4.7 ≤ D < 6.0  (370 mm brick)
//   Ⅲ  3.5 ≤ D < 4.7  (240 mm brick, also with 50 mm outer insulation)
//   Ⅳ  2.5 ≤ D < 3.5  (aerated concrete, insulated concrete roofs)
//   Ⅴ  1.5 ≤ D < 2.5  (concrete slabs of 120 to 200 mm)
//   Ⅵ  D < 1.5        (light panels)
#pragma once

#include <array>
#include <string_view>

namespace qinglan {

inline constexpr int typeClassCount = 6;

// Lower bound of D of the classes Ⅰ..Ⅴ; Ⅵ takes everything below the last.
inline constexpr std::array<double, typeClassCount - 1> typeClassLowerInertia{6.0, 4.7, 3.5, 2.5, 1.5};

// The class as the libraries and the surfaces table write it, class 1 first.
inline constexpr std::array<std::string_view, typeClassCount> typeClassNames{"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ"};

// 1..6; a D that is not a number (or negative) counts as the lightest class.
constexpr int typeClassForInertia(double D) {
    for (int i = 0; i < typeClassCount - 1; ++i)
        if (D >= typeClassLowerInertia[i])
            return i + 1;
    return typeClassCount;
}

}  // namespace qinglan
