// A record's fields by name, offset and type, so one description serves
// reading, writing and the interchange file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "base/overloaded.h"
#include "store/record_buffer.h"

namespace qinglan {

template <class Record>
struct LayoutField {
    const char* name;
    size_t offset;
    std::variant<double Record::*, int32_t Record::*, std::string Record::*, std::array<double, 24> Record::*> member;
    size_t capacity = 0;  // text fields only; an hourly series is 24 consecutive reals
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

// A real of a record as stored; NaN or an infinity, which no engine can use
// and which only a damaged file holds, throws StoreError naming the field.
double finiteReal(const RecordBuffer& b, size_t offset, const char* field);

template <class Record>
Record readLayout(const RecordBuffer& b, const Layout<Record>& layout) {
    Record r;
    for (const auto& f : layout)
        std::visit(Overloaded{
                       [&](double Record::*d) { r.*d = finiteReal(b, f.offset, f.name); },
                       [&](int32_t Record::*i) { r.*i = b.getInt(f.offset); },
                       [&](std::string Record::*t) { r.*t = b.getText(f.offset, f.capacity); },
                       [&](std::array<double, 24> Record::*hours) {
                           for (size_t h = 0; h < 24; ++h) (r.*hours)[h] = finiteReal(b, f.offset + 8 * h, f.name);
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
