// The seven batch changes: the kind of rows each changes and the fields it
// offers, with the values the input panels accept for each field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/field_kind.h"

namespace qinglan {

// What a new value of a field must be.
enum class ValueRule {
    Positive,       // a number greater than 0 (dimensions, U-values, hours, humidity)
    Number,         // any number (design temperature, fresh-air standard)
    Listed,         // one of the items
    ListedOrEmpty,  // one of the items or nothing
};

struct ChangeField {
    std::string field;  // the AC_Face field, as its kind's view maps it
    FieldKind kind;
    std::string label;  // the check box's text
    ValueRule rule;
    std::vector<std::string> items;  // the drop-down's items, for listed fields
    std::string initial;             // the drop-down's first text
};

struct ChangeKind {
    std::string name;  // the command line's name of the kind
    int64_t faceNo;
    std::vector<ChangeField> fields;

    const ChangeField* find(std::string_view field) const;
};

// wall, roof, window, room, people, light, equipment.
const std::vector<ChangeKind>& changeKinds();
const ChangeKind* findChangeKind(std::string_view name);

}  // namespace qinglan
