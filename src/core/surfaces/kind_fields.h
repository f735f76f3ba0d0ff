// How a typed view of a surface kind lies over the one AC_Face row: each
// kind (surfaces/kinds/) lists its fields once, each with the column that
// holds it and the kind of quantity it is. Reading a row as a kind, writing a
// kind as a row and finding the column of a field all follow from that list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/field_kind.h"
#include "store/schema.h"
#include "store/table.h"
#include "surfaces/surface_rows.h"

namespace qinglan {

// One field of a kind's view: a number or a text of `Input` and the column holding it.
template <class Input>
struct KindField {
    std::string_view column;  // the AC_Face field, as the table, the interchange file and `qtz` name it
    FieldKind kind;
    double Input::*number = nullptr;
    std::string Input::*text = nullptr;
    double SurfaceRow::*rowNumber = nullptr;
    std::string SurfaceRow::*rowText = nullptr;
};

template <class Input>
constexpr KindField<Input> numberField(std::string_view column, double Input::*member, FieldKind kind) {
    return {column, kind, member, nullptr, columnMember(surfaceNumberColumns, column), nullptr};
}

template <class Input>
constexpr KindField<Input> textField(std::string_view column, std::string Input::*member,
                                     FieldKind kind = FieldKind::Name) {
    return {column, kind, nullptr, member, nullptr, columnMember(surfaceTextColumns, column)};
}

// The field of a member of a kind's view; a member without a field does not compile.
template <class Input, class Member>
constexpr const KindField<Input>& fieldOf(Member Input::*member) {
    for (const auto& f : Input::fields) {
        if constexpr (std::is_same_v<Member, double>) {
            if (f.number == member) return f;
        } else {
            if (f.text == member) return f;
        }
    }
    throw std::logic_error("a member of a surface kind without its field");
}

// The column that holds a field of a kind, e.g. "K1" for the number of windows.
template <class Input, class Member>
constexpr std::string_view columnOf(Member Input::*member) {
    return fieldOf(member).column;
}

template <class Input, class Member>
constexpr FieldKind fieldKindOf(Member Input::*member) {
    return fieldOf(member).kind;
}

// The row's member that holds a numeric field of a kind.
template <class Input>
constexpr double SurfaceRow::*rowMemberOf(double Input::*member) {
    return fieldOf(member).rowNumber;
}
template <class Input>
constexpr std::string SurfaceRow::*rowMemberOf(std::string Input::*member) {
    return fieldOf(member).rowText;
}

// A row read as its kind: the fields the kind uses, empty ones as 0 and "".
template <class Input>
Input inputOf(const SurfaceRow& row) {
    Input in;
    for (const auto& f : Input::fields) {
        if (f.number) in.*f.number = row.*f.rowNumber;
        else in.*f.text = row.*f.rowText;
    }
    return in;
}

// The row of a kind in a room; the columns the kind does not use stay empty.
template <class Input>
SurfaceRow rowOf(int64_t roomNo, const Input& in) {
    SurfaceRow row;
    row.RoomNo = roomNo;
    row.FaceNo = Input::faceNo;
    for (const auto& f : Input::fields) {
        if (f.number) row.*f.rowNumber = in.*f.number;
        else row.*f.rowText = in.*f.text;
    }
    return row;
}

// The same as a row to store: every field of the kind set, the other columns empty.
template <class Input>
Row tableRowOf(int64_t roomNo, const Input& in) {
    Row row(schemas::AC_Face());
    row.set("RoomNo", roomNo).set("FaceNo", Input::faceNo);
    for (const auto& f : Input::fields) {
        if (f.number) row.set(f.column, in.*f.number);
        else row.set(f.column, in.*f.text);
    }
    return row;
}

}  // namespace qinglan
