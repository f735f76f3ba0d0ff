// A record's fields by name, offset and type, so one description serves
// reading, writing and the interchange file.
#pragma once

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
    std::variant<double Record::*, int32_t Record::*, std::string Record::*> member;
    size_t capacity = 0;  // text fields only
};

template <class Record>
using Layout = std::vector<LayoutField<Record>>;

template <class Record>
Record readLayout(const RecordBuffer& b, const Layout<Record>& layout) {
    Record r;
    for (const auto& f : layout) {
        if (auto d = std::get_if<double Record::*>(&f.member)) r.*(*d) = b.getReal(f.offset);
        else if (auto i = std::get_if<int32_t Record::*>(&f.member)) r.*(*i) = b.getInt(f.offset);
        else r.*std::get<std::string Record::*>(f.member) = b.getText(f.offset, f.capacity);
    }
    return r;
}

template <class Record>
RecordBuffer writeLayout(RecordBuffer b, const Record& r, const Layout<Record>& layout) {
    for (const auto& f : layout) {
        if (auto d = std::get_if<double Record::*>(&f.member)) b.putReal(f.offset, r.*(*d));
        else if (auto i = std::get_if<int32_t Record::*>(&f.member)) b.putInt(f.offset, r.*(*i));
        else b.putText(f.offset, f.capacity, r.*std::get<std::string Record::*>(f.member));
    }
    return b;
}

}  // namespace qinglan
