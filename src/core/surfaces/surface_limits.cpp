/*
 * Checks the numbers of a surface row against the limits of the quantity that its kind assigns to
 * each column. The fields lists of the SurfaceInput alternatives drive both paths: senselessValue
 * picks a list by FaceNo and walks it, while checkedSurfaceValue has numberKindOf look up one
 * column.
 */
#include "surfaces/surface_limits.h"

#include <type_traits>
#include <variant>

#include <fmt/format.h>

#include "base/value_limits.h"
#include "surfaces/surface_kinds.h"

namespace qinglan {

namespace {

template <class Input>
std::optional<std::string> firstSenseless(const SurfaceRow& row) {
    for (const auto& f : Input::fields) {
        if (!f.rowNumber) continue;
        const double value = row.*f.rowNumber;
        if (!withinLimits(f.kind, value))
            return fmt::format("房间{}的{}: {}", row.RoomNo, kindName(row.FaceNo),
                               outOfLimitsMessage(f.column, value, f.kind));
    }
    return std::nullopt;
}

template <class F>
auto visitKind(int64_t faceNo, F&& visit) {
    // A row with nothing but its FaceNo is enough, since the visitor uses the type of the
    // alternative and not its values.
    SurfaceRow row;
    row.FaceNo = faceNo;
    return std::visit(visit, inputOf(row));
}

}  // namespace

std::optional<FieldKind> numberKindOf(int64_t faceNo, std::string_view column) {
    return visitKind(faceNo, [&](const auto& input) -> std::optional<FieldKind> {
        using Input = std::decay_t<decltype(input)>;
        // std::monostate has no fields, so the loop must not be compiled for it.
        if constexpr (!std::is_same_v<Input, std::monostate>)
            for (const auto& f : Input::fields)
                if (f.rowNumber && f.column == column) return f.kind;
        return std::nullopt;
    });
}

Expected<double> checkedSurfaceValue(int64_t faceNo, std::string_view column, double value, std::string_view label) {
    auto kind = numberKindOf(faceNo, column);
    // A column the kind does not use as a number passes unchecked, such as K4 of an internal wall.
    if (!kind) return value;
    return checkedValue(*kind, value, label);
}

namespace {

// By the row's kind alone, without converting the row: the check runs on every row a run reads.
template <class... Inputs>
std::optional<std::string> senselessOfKind(const SurfaceRow& row, std::variant<std::monostate, Inputs...>*) {
    // The pointer argument is null and serves only to deduce Inputs. A FaceNo that matches no kind
    // leaves found empty.
    std::optional<std::string> found;
    ((row.FaceNo == Inputs::faceNo ? void(found = firstSenseless<Inputs>(row)) : void()), ...);
    return found;
}

}  // namespace

std::optional<std::string> senselessValue(const SurfaceRow& row) {
    return senselessOfKind(row, static_cast<SurfaceInput*>(nullptr));
}

}  // namespace qinglan
