// A record's fields by name, offset and type, so one description serves
// reading, writing and the interchange file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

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

template <class Record>
Record readLayout(const RecordBuffer& b, const Layout<Record>& layout) {
    Record r;
    for (const auto& f : layout) {
        if (auto d = std::get_if<double Record::*>(&f.member)) r.*(*d) = b.getReal(f.offset);
        else if (auto i = std::get_if<int32_t Record::*>(&f.member)) r.*(*i) = b.getInt(f.offset);
        else if (auto t = std::get_if<std::string Record::*>(&f.member)) r.*(*t) = b.getText(f.offset, f.capacity);
        else {
            auto& hours = r.*std::get<std::array<double, 24> Record::*>(f.member);
            for (size_t h = 0; h < hours.size(); ++h) hours[h] = b.getReal(f.offset + 8 * h);
        }
    }
    return r;
}

template <class Record>
RecordBuffer writeLayout(RecordBuffer b, const Record& r, const Layout<Record>& layout) {
    for (const auto& f : layout) {
        if (auto d = std::get_if<double Record::*>(&f.member)) b.putReal(f.offset, r.*(*d));
        else if (auto i = std::get_if<int32_t Record::*>(&f.member)) b.putInt(f.offset, r.*(*i));
        else if (auto t = std::get_if<std::string Record::*>(&f.member)) b.putText(f.offset, f.capacity, r.*(*t));
        else {
            const auto& hours = r.*std::get<std::array<double, 24> Record::*>(f.member);
            for (size_t h = 0; h < hours.size(); ++h) b.putReal(f.offset + 8 * h, hours[h]);
        }
    }
    return b;
}

}  // namespace qinglan
