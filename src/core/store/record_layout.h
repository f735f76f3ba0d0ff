// A record's fields by name, offset and type, so one description serves
// reading, writing and the interchange file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/overloaded.h"
#include "base/value_limits.h"
#include "store/record_buffer.h"
#include "store/store_error.h"

namespace qinglan {

template <class Record>
struct LayoutField {
    using Member =
        std::variant<double Record::*, int32_t Record::*, std::string Record::*, std::array<double, 24> Record::*>;

    // A text field and its capacity in bytes.
    LayoutField(const char* name, size_t offset, Member member, size_t capacity)
        : name(name), offset(offset), member(member), capacity(capacity) {}
    // A number whose range its kind gives; `label` names it to the user.
    LayoutField(const char* name, size_t offset, Member member, FieldKind kind, const char* label = nullptr)
        : name(name), offset(offset), member(member), kind(kind), label(label ? label : name) {}
    // A number any value of its type may take (a room number).
    LayoutField(const char* name, size_t offset, Member member) : name(name), offset(offset), member(member) {}

    const char* name;
    size_t offset;
    Member member;
    size_t capacity = 0;  // text fields only; an hourly series is 24 consecutive reals
    std::optional<FieldKind> kind;
    const char* label = name;
};

template <class Record>
using Layout = std::vector<LayoutField<Record>>;

// The bytes a field takes in the record: a counted text its length byte and capacity.
template <class Record>
size_t byteCount(const LayoutField<Record>& f) {
    return std::visit(Overloaded{
                          [](double Record::*) -> size_t { return 8; },
                          [](int32_t Record::*) -> size_t { return 4; },
                          [&](std::string Record::*) -> size_t { return 1 + f.capacity; },
                          [](std::array<double, 24> Record::*) -> size_t { return 24 * 8; },
                      },
                      f.member);
}

// The checked reads of one field as stored. Only a damaged file holds a value
// they refuse: NaN, an infinity or a number outside its kind's range, a code
// outside its list, a length byte above the capacity, bytes that are no
// GB2312. Each throws DamagedField naming the field.
double storedReal(const RecordBuffer& b, size_t offset, const char* field, std::optional<FieldKind> kind);
int32_t storedInteger(const RecordBuffer& b, size_t offset, const char* field, std::optional<FieldKind> kind);
std::string storedText(const RecordBuffer& b, size_t offset, size_t capacity, const char* field);

// A field refused by the reads above; the reader of the file adds its name.
class DamagedField : public StoreError {
public:
    using StoreError::StoreError;
};

// "文件 F 的第 n 条记录已损坏：…"
std::string damagedRecordMessage(const std::filesystem::path& file, size_t record, const DamagedField& damage);

template <class Record>
Record readLayout(const RecordBuffer& b, const Layout<Record>& layout) {
    Record r;
    for (const auto& f : layout)
        std::visit(Overloaded{
                       [&](double Record::*d) { r.*d = storedReal(b, f.offset, f.name, f.kind); },
                       [&](int32_t Record::*i) { r.*i = storedInteger(b, f.offset, f.name, f.kind); },
                       [&](std::string Record::*t) { r.*t = storedText(b, f.offset, f.capacity, f.name); },
                       [&](std::array<double, 24> Record::*hours) {
                           for (size_t h = 0; h < 24; ++h)
                               (r.*hours)[h] = storedReal(b, f.offset + 8 * h, f.name, f.kind);
                       },
                   },
                   f.member);
    return r;
}

template <class Record>
RecordBuffer writeLayout(RecordBuffer b, const Record& r, const Layout<Record>& layout) {
    for (const auto& f : layout)
        std::visit(Overloaded{
                       [&](double Record::*d) { b.putReal(f.offset, r.*d); },
                       [&](int32_t Record::*i) { b.putInt(f.offset, r.*i); },
                       [&](std::string Record::*t) { b.putText(f.offset, f.capacity, r.*t); },
                       [&](std::array<double, 24> Record::*hours) {
                           for (size_t h = 0; h < 24; ++h) b.putReal(f.offset + 8 * h, (r.*hours)[h]);
                       },
                   },
                   f.member);
    return b;
}

}  // namespace qinglan
