// Logical schemas of the tables: a table name and its typed fields in order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/field_kind.h"

namespace qinglan {

enum class FieldType { Integer, Real, Text };

struct FieldDef {
    std::string name;
    FieldType type;
    // A field a later version added: a stored table without it gains it,
    // empty in every row, when opened. Any other missing field is an error.
    bool addedLater = false;
    // The kind of quantity of a number field whose meaning is fixed; every
    // value written or read is held against its range (base/value_limits.h).
    std::optional<FieldKind> kind = std::nullopt;
};

struct Schema {
    std::string name;
    std::vector<FieldDef> fields;

    // Position of a field, names compared without regard to case; -1 when absent.
    int indexOf(std::string_view field) const;
    // Position of a field that must exist (a programming error otherwise).
    size_t at(std::string_view field) const;
};

// The fields with an index of their own, created with the table.
std::vector<std::string> indexedFields(const Schema& schema);

namespace schemas {
const Schema& AC_Face();
const Schema& ACFACE_cp();
const Schema& Building_Layer();
const Schema& AddDate();
const Schema& Loading_H();
const Schema& Loading_HAC();
const Schema& Load_Cal();
const Schema& Loading_ex();
const Schema& ACLoading();
const Schema& ACLoading_ex();
const Schema& AC_analyse();
const Schema& AirSystem();
const Schema& wea();
const Schema& Lib();
const Schema& Lib_Project();
const Schema& K_material();
const Schema& K_wall();
const Schema& Lib_K_wall();
const Schema& RoomName();
const Schema& n_wind();
}  // namespace schemas

}  // namespace qinglan
