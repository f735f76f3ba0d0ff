#include "project/interchange.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/batch_pipeline.h"
#include "base/control_characters.h"
#include "base/gb2312.h"
#include "base/overloaded.h"
#include "base/usable_cores.h"
#include "params/default_record.h"
#include "params/system_record.h"
#include "project/json_array_split.h"
#include "project/project_build.h"
#include "project/streamed_json.h"
#include "store/record_file.h"
#include "store/row_block.h"
#include "store/schema.h"
#include "store/table.h"
#include "surfaces/surface_limits.h"

namespace qinglan {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

// A refused interchange file; the message names the key or field.
struct Refused {
    std::string message;
};

// Being noreturn, it lets a helper refuse inside an if and use the value right after. Refused has
// no base class, so handlers for StoreError or std::exception do not stop it on its way to
// importProject.
[[noreturn]] void refuse(std::string message) { throw Refused{std::move(message)}; }

// --- export -----------------------------------------------------------------

template <class Record>
json recordToJson(const Record& record, const Layout<Record>& layout) {
    // The ordered JSON type keeps keys as inserted, so the output follows the order of the layout.
    json out = json::object();
    for (const auto& f : layout)
        out[f.name] = std::visit(Overloaded{
                                     [&](double Record::*d) { return json(record.*d); },
                                     [&](int32_t Record::*i) { return json(record.*i); },
                                     [&](std::string Record::*t) { return json(record.*t); },
                                     [&](std::array<double, 24> Record::*hours) { return json(record.*hours); },
                                 },
                                 f.member);
    return out;
}

json rowToJson(const Row& row) {
    json out = json::object();
    const auto& fields = row.schema().fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        const Value& v = row.value(i);
        // An empty field holds none of these three types, so it gets no key at all, not a null.
        if (auto n = std::get_if<int64_t>(&v)) out[fields[i].name] = *n;
        else if (auto d = std::get_if<double>(&v)) out[fields[i].name] = *d;
        else if (auto s = std::get_if<std::string>(&v)) out[fields[i].name] = *s;
    }
    return out;
}

json tableToJson(const fs::path& file, const Schema& schema) {
    json rows = json::array();
    for (const auto& row : Table(file, schema).rows()) rows.push_back(rowToJson(row));
    return rows;
}

// --- import -----------------------------------------------------------------

std::string where(const std::string& section, const std::string& field) { return section + "." + field; }

// Where a value stands, as a text or as a function making the text: a file of
// a million fields builds the text of the one it refuses only.
inline const std::string& textOf(const std::string& at) { return at; }
template <class At>
std::string textOf(const At& at) {
    return at();
}

template <class At>
double numberOf(const json& v, const At& at) {
    if (!v.is_number()) refuse(fmt::format("{} 应为数值", textOf(at)));
    return v.get<double>();
}

template <class At>
int64_t integerOf(const json& v, const At& at) {
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        refuse(fmt::format("{} 超出整数范围", textOf(at)));
    if (v.is_number_integer()) return v.get<int64_t>();
    double d = numberOf(v, at);
    if (d != std::floor(d) || std::fabs(d) > 9.2e18) refuse(fmt::format("{} 应为整数", textOf(at)));
    return static_cast<int64_t>(d);
}

// The engines keep every integer field of a row in 32 bits.
template <class At>
int64_t storedIntegerOf(const json& v, const At& at) {
    const int64_t n = integerOf(v, at);
    if (n < INT32_MIN || n > INT32_MAX) refuse(fmt::format("{} 超出整数范围", textOf(at)));
    return n;
}

// The thousands of a room number are its floor, and the engines count floors
// 1 to 100; every number of a row within the range its kind gives it.
void checkSurfaceRow(const Row& row, size_t i) {
    static const size_t roomNoAt = schemas::AC_Face().at("RoomNo");
    const int64_t roomNo = row.integer(roomNoAt);
    if (!row.isEmpty(roomNoAt) && (roomNo < 1000 || roomNo > 100999))
        refuse(fmt::format("surfaces[{}].RoomNo 的房间号{}不在1至100层之内", i, roomNo));
    if (auto senseless = senselessValue(surfaceRowOf(row))) refuse(fmt::format("surfaces[{}] {}", i, *senseless));
}

// A big file repeats a few dozen texts (names, types, directions): each is
// converted once to see that GB2312 holds it.
bool representable(const std::string& text) {
    thread_local std::unordered_set<std::string> known;
    if (known.count(text)) return true;
    if (!toGb2312(text).ok()) return false;
    if (known.size() >= 4096) known.clear();
    known.insert(text);
    return true;
}

template <class At>
std::string checkedText(const std::string& text, const At& at) {
    if (holdsControlCharacter(text)) refuse(controlCharacterMessage(textOf(at)));
    if (!representable(text)) refuse(fmt::format("{} 的文字“{}”含有GB2312不能表示的字符", textOf(at), text));
    return text;
}

template <class At>
std::string textOf(const json& v, const At& at) {
    if (!v.is_string()) refuse(fmt::format("{} 应为文字", textOf(at)));
    return checkedText(v.get<std::string>(), at);
}

// Applies the given keys to a record already read, so fields not named keep their present values,
// and an unknown key is refused, not ignored. A refusal midway leaves the record half changed, but
// fillProject writes it only after this returns.
template <class Record>
void applyRecord(Record& record, const json& values, const Layout<Record>& layout, const std::string& section,
                 Reporter& report) {
    if (!values.is_object()) refuse(fmt::format("{} 应为对象", section));
    // Named, not bound: clang 14 lets no lambda capture a structured binding.
    for (const auto& item : values.items()) {
        const std::string& name = item.key();
        const json& v = item.value();
        auto f = std::find_if(layout.begin(), layout.end(), [&](const auto& l) { return name == l.name; });
        if (f == layout.end()) refuse(fmt::format("{} 中没有字段 {}", section, name));
        const std::string at = where(section, name);
        // null clears a field.
        // The value a record file may hold: within its kind's range, as its readers check.
        auto sensible = [&](double value) {
            // A field without a kind has no limits. The 0 that stands for null is tested as well,
            // so null is refused where the kind's range leaves out 0.
            if (f->kind && !withinLimits(*f->kind, value)) refuse(outOfLimitsMessage(at, value, *f->kind));
            return value;
        };
        std::visit(Overloaded{
                       [&](double Record::*d) { record.*d = sensible(v.is_null() ? 0 : numberOf(v, at)); },
                       [&](int32_t Record::*i) {
                           // The value passes through double for the range check and back; a
                           // double holds every 32-bit integer exactly, so nothing is lost.
                           record.*i = static_cast<int32_t>(sensible(
                               static_cast<double>(v.is_null() ? 0 : storedIntegerOf(v, at))));
                       },
                       [&](std::string Record::*t) {
                           std::string text = v.is_null() ? "" : textOf(v, at);
                           std::string gb = *toGb2312(text);
                           // Capacity counts GB2312 bytes, not characters: a Chinese character
                           // takes two, so City with 20 bytes holds ten. Longer text is cut with a
                           // warning and the import goes on.
                           if (gb.size() > f->capacity)
                               report.warning(fmt::format("{} 的文字“{}”超过 {} 个字节，已截断", at, text, f->capacity));
                           // The cut is made on the encoded bytes and then converted back, so the
                           // record in memory carries the shortened text too.
                           record.*t = fromGb2312(cutGb2312(gb, f->capacity));
                       },
                       [&](std::array<double, 24> Record::*hours) {
                           // A null clears all 24 values without the range check. A null inside
                           // the array is refused instead, since numberOf accepts only numbers.
                           if (v.is_null()) return (record.*hours).fill(0);
                           if (!v.is_array() || v.size() != 24) refuse(fmt::format("{} 应为24个数值", at));
                           for (size_t h = 0; h < 24; ++h) (record.*hours)[h] = sensible(numberOf(v[h], at));
                       },
                   },
                   f->member);
    }
}

// The field of the schema named `name`; refused when there is none.
template <class At>
size_t fieldIndex(const Schema& schema, const std::string& name, const At& at) {
    auto f = std::find_if(schema.fields.begin(), schema.fields.end(), [&](const FieldDef& d) { return d.name == name; });
    if (f == schema.fields.end()) refuse(fmt::format("{} 中没有字段 {}", textOf(at), name));
    return static_cast<size_t>(f - schema.fields.begin());
}

template <class At>
void applyField(Row& row, size_t index, const json& v, const At& fieldAt) {
    const FieldType type = row.schema().fields[index].type;
    if (v.is_null()) row.set(index, std::monostate{});
    else if (type == FieldType::Integer) row.set(index, storedIntegerOf(v, fieldAt));
    else if (type == FieldType::Real) row.set(index, numberOf(v, fieldAt));
    else row.set(index, textOf(v, fieldAt));
}

template <class At>
void applyRow(Row& row, const json& values, const At& at) {
    if (!values.is_object()) refuse(fmt::format("{} 应为对象", textOf(at)));
    // Named, not bound: clang 14 lets no lambda capture a structured binding.
    for (const auto& item : values.items()) {
        const std::string& name = item.key();
        const size_t index = fieldIndex(row.schema(), name, at);
        applyField(row, index, item.value(), [&] { return where(textOf(at), name); });
    }
}

// The same for an element held flat: a text where a number belongs is
// refused as a json text would be.
template <class At>
void applyRow(Row& row, const FlatElement& values, const At& at) {
    for (size_t i = 0; i < values.size; ++i) {
        const FlatMember& m = values.members[i];
        const size_t index = fieldIndex(row.schema(), m.key, at);
        auto fieldAt = [&] { return where(textOf(at), m.key); };
        if (!m.isText) applyField(row, index, m.value, fieldAt);
        else if (row.schema().fields[index].type != FieldType::Text) refuse(fmt::format("{} 应为数值", fieldAt()));
        else row.set(index, checkedText(m.text, fieldAt));
    }
}

std::string elementAt(const std::string& section, size_t i) { return fmt::format("{}[{}]", section, i); }

std::vector<Row> rowsOf(const json& values, const Schema& schema, const std::string& section) {
    if (!values.is_array()) refuse(fmt::format("{} 应为数组", section));
    std::vector<Row> rows;
    rows.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        Row row(schema);
        applyRow(row, values[i], [&] { return elementAt(section, i); });
        rows.push_back(std::move(row));
    }
    return rows;
}

void fillTable(const fs::path& file, const Schema& schema, const std::vector<Row>& rows) {
    Table(file, schema).replaceAll(rows);
}

void fillTable(const fs::path& file, const std::vector<RowBlock>& blocks) {
    Table(file, blocks.front().schema()).replaceAllByBlocks(blocks);
}

void fillHeating(const fs::path& file, const json& values) {
    Table table(file, schemas::AddDate());
    auto rows = table.rows();
    if (rows.empty()) rows.push_back(table.newRow());
    applyRow(rows.front(), values, std::string("heating"));
    if (rows.front().rowid) table.update(rows.front());
    else table.append(rows.front());
}

const std::set<std::string>& sections() {
    static const std::set<std::string> keys = {"system", "defaults", "floors", "surfaces", "heating", "library",
                                               "systems"};
    return keys;
}

// The surface rows made while the file was read, and the first element refused
// and the first row out of range, kept until the rows are taken, so that every
// message comes in the order of a whole-file read: the elements first, then the
// rows' ranges.
struct StreamedSurfaces {
    bool streamed = false;  // false: "surfaces" was no array and stays in the document
    size_t rowsAtMost = 0;  // room is made for as many at the first, up to a bound
    // A file of nothing but braces would ask for more room than there is; beyond
    // the bound the rows grow as they come.
    static constexpr size_t rowsReservedAtMost = 2'000'000;
    RowBlock rows{schemas::AC_Face()};
    std::vector<RowBlock> following;  // the rows of the parts read beside this one, in order
    std::optional<Refused> refused, outOfRange;

    template <class Element>
    void add(const Element& element, size_t index) {
        if (index == 0) {
            streamed = true, rows = RowBlock(schemas::AC_Face()), refused.reset(), outOfRange.reset();
            rows.reserve(std::min(rowsAtMost, rowsReservedAtMost));
        }
        if (refused) return;
        Row row(schemas::AC_Face());
        try {
            applyRow(row, element, [&] { return elementAt("surfaces", index); });
        } catch (Refused& r) {
            refused = std::move(r);
            return;
        }
        if (!outOfRange) {
            try {
                checkSurfaceRow(row, index);
            } catch (Refused& r) {
                outOfRange = std::move(r);
            }
        }
        rows.push_back(row);
    }
    // The rows in table order, in one block or more.
    std::vector<RowBlock> take(const json& doc) {
        std::vector<RowBlock> blocks;
        if (!streamed || !doc["surfaces"].is_array()) {
            RowBlock& whole = blocks.emplace_back(schemas::AC_Face());
            auto given = rowsOf(doc["surfaces"], schemas::AC_Face(), "surfaces");
            for (size_t i = 0; i < given.size(); ++i) checkSurfaceRow(given[i], i);
            for (const Row& row : given) whole.push_back(row);
            return blocks;
        }
        if (refused) throw *refused;
        if (outOfRange) throw *outOfRange;
        // Room at once: a block's text pool may be copied, not moved, on growth.
        blocks.reserve(1 + following.size());
        blocks.push_back(std::move(rows));
        for (RowBlock& block : following) blocks.push_back(std::move(block));
        return blocks;
    }
};

// The elements of the surfaces array go in batches to a thread of their own,
// to be converted and checked while the parser reads on; every element is
// added to `into` in order by that one thread. The batches' storage is used
// again and again, so that reading a row asks the heap for nothing: blocks
// made by one thread and freed by the other would have both wait for the
// heap's lock.
class ConvertedAside : public StreamSink {
public:
    explicit ConvertedAside(StreamedSurfaces& into)
        : pipeline_(Batch{}, Batch{}, [&into](Batch& b) {
              for (size_t i = 0; i < b.used; ++i) {
                  const Batch::Item& item = b.items[i];
                  if (item.flat) into.add(item.element, item.index);
                  else into.add(item.whole, item.index);
              }
          }) {}
    FlatElement& flatStorage() override { return slot().element; }
    void flatDone(size_t index) override { done(true, index); }
    void element(json&& element, size_t index) override {
        slot().whole = std::move(element);
        done(false, index);
    }
    // Every element handed over is added; throws what adding one threw.
    void finish() { pipeline_.drain(); }

private:
    static constexpr size_t batchElements = 256;
    struct Batch {
        struct Item {
            size_t index = 0;
            bool flat = true;
            FlatElement element;
            json whole;  // an element that is not held flat
        };
        std::vector<Item> items;
        size_t used = 0;
    };
    Batch::Item& slot() {
        Batch& b = pipeline_.filling();
        if (b.used == b.items.size()) b.items.emplace_back();
        return b.items[b.used];
    }
    void done(bool flat, size_t index) {
        Batch& b = pipeline_.filling();
        b.items[b.used].flat = flat;
        b.items[b.used].index = index;
        if (++b.used < batchElements) return;
        pipeline_.submit();
        pipeline_.filling().used = 0;
    }
    BatchPipeline<Batch> pipeline_;
};

// Every element of a part of the surfaces array converted as it is read, by
// the thread reading the part.
class ConvertedHere : public StreamSink {
public:
    explicit ConvertedHere(StreamedSurfaces& into) : into_(into) {}
    FlatElement& flatStorage() override { return storage_; }
    void flatDone(size_t index) override { into_.add(storage_, index); }
    void element(json&& element, size_t index) override { into_.add(element, index); }

private:
    StreamedSurfaces& into_;
    FlatElement storage_;
};

// Each element of the surfaces array opens with a brace: their count bounds the rows.
size_t bracesIn(std::string_view text) {
    size_t braces = 0;
    for (const char* at = text.data(), *end = at + text.size();
         (at = static_cast<const char*>(std::memchr(at, '{', static_cast<size_t>(end - at)))) != nullptr; ++at)
        ++braces;
    return braces;
}

// A big file's surfaces read in parts side by side: the caller's thread reads
// the document with the first part, a thread of its own each further part
// (json_array_split.h). Taken only when every part reads without a fault and
// every row is taken: any fault, and the file is read again whole, so that
// the message is the one a whole-file read gives; `surfaces` is then left as
// it was. Every byte is parsed by one of the parts, and a cut that is no
// boundary between two elements leaves a part that does not parse.
std::optional<json> parseInParts(const std::string& interchange, StreamedSurfaces& surfaces) {
    constexpr size_t bytesWorthParts = size_t{4} << 20;
    const size_t threads = std::min<size_t>(usableCores(), 8);
    if (threads < 2 || interchange.size() < bytesWorthParts) return std::nullopt;
    const auto split = splitTopLevelArray(interchange, "surfaces", threads);
    if (!split || split->cuts.empty()) return std::nullopt;
    const std::string_view text(interchange);
    const size_t count = split->cuts.size() + 1;
    std::vector<StreamedSurfaces> parts(count);
    std::vector<char> failed(count, false);  // a flag each, set by its own thread
    std::vector<std::thread> readers;
    for (size_t k = 1; k < count; ++k) {
        const size_t from = split->cuts[k - 1] + 1;
        const size_t to = k < split->cuts.size() ? split->cuts[k] : split->close;
        const std::string_view elements = text.substr(from, to - from);
        parts[k].rowsAtMost = bracesIn(elements);
        try {
            readers.emplace_back([&parts, &failed, k, elements] {
                try {
                    ConvertedHere converted(parts[k]);
                    parseStreamingArray({"{\"s\":[", elements, "]}"}, "s", converted);
                } catch (...) {
                    failed[k] = true;
                }
            });
        } catch (const std::system_error&) {
            // No thread to be had for every part: the file is read whole.
            for (auto& reader : readers) reader.join();
            return std::nullopt;
        }
    }
    std::optional<json> doc;
    try {
        parts[0].rowsAtMost = bracesIn(text.substr(0, split->cuts[0]));
        ConvertedAside converted(parts[0]);
        doc = parseStreamingArray({text.substr(0, split->cuts[0]), text.substr(split->close)}, "surfaces", converted);
        converted.finish();
    } catch (...) {
        failed[0] = true;
    }
    for (auto& reader : readers) reader.join();
    for (size_t k = 0; k < count; ++k)
        if (failed[k] || !parts[k].streamed || parts[k].refused || parts[k].outOfRange) return std::nullopt;
    surfaces = std::move(parts[0]);
    surfaces.following.reserve(count - 1);
    for (size_t k = 1; k < count; ++k) surfaces.following.push_back(std::move(parts[k].rows));
    return doc;
}

// The project's own files over the staged templates.
void fillProject(const ProjectPaths& paths, const json& doc, StreamedSurfaces& streamed, Reporter& report) {
    if (doc.contains("system")) {
        auto record = SystemRecord::read(paths.sys);
        applyRecord(record, doc["system"], SystemRecord::layout(), "system", report);
        record.write(paths.sys);
    }
    if (doc.contains("defaults")) {
        auto record = DefaultRecord::read(paths.def);
        applyRecord(record, doc["defaults"], DefaultRecord::layout(), "defaults", report);
        record.create(paths.def);
    }
    if (doc.contains("floors")) fillTable(paths.la, schemas::Building_Layer(), rowsOf(doc["floors"], schemas::Building_Layer(), "floors"));
    fillTable(paths.facec, streamed.take(doc));
    if (doc.contains("heating")) fillHeating(paths.add, doc["heating"]);
    if (doc.contains("library")) fillTable(paths.prg, schemas::Lib_Project(), rowsOf(doc["library"], schemas::Lib_Project(), "library"));
    if (doc.contains("systems")) fillTable(paths.airSystems, schemas::AirSystem(), rowsOf(doc["systems"], schemas::AirSystem(), "systems"));
}

// A parse that follows every key costs a rescan of each array per element, so
// the key is looked for only once a number has been found out of range.
std::string keyOfNumberOutOfRange(const std::string& interchange) {
    // The callback sees a key before its value is parsed, so when the parse throws at the number,
    // the last key kept is the nearest one before it. The exception is expected here and only ends
    // the search.
    std::string lastKey;
    try {
        json::parse(interchange, [&](int, json::parse_event_t event, json& parsed) {
            if (event == json::parse_event_t::key) lastKey = parsed.get<std::string>();
            return true;
        });
    } catch (const json::exception&) {
    }
    return lastKey;
}

}  // namespace

std::string exportProject(const ProjectContext& context) {
    const ProjectPaths& p = context.paths;
    json doc = json::object();
    doc["system"] = recordToJson(SystemRecord::read(p.sys), SystemRecord::layout());
    doc["defaults"] = recordToJson(DefaultRecord::read(p.def), DefaultRecord::layout());
    doc["floors"] = tableToJson(p.la, schemas::Building_Layer());
    doc["surfaces"] = tableToJson(p.facec, schemas::AC_Face());
    // Only the first heating row is exported, to match fillHeating, which changes only the first;
    // without a row the key is left out.
    auto heating = Table(p.add, schemas::AddDate()).rows();
    if (!heating.empty()) doc["heating"] = rowToJson(heating.front());
    doc["library"] = tableToJson(p.prg, schemas::Lib_Project());
    // A project made before air systems existed has none.
    doc["systems"] = fs::exists(p.airSystems) ? tableToJson(p.airSystems, schemas::AirSystem()) : json::array();
    return doc.dump(2) + "\n";
}

Result importProject(const ProjectContext& context, const fs::path& projectFile, const std::string& interchange,
                     Reporter& report) {
    json doc;
    StreamedSurfaces surfaces;
    if (auto read = parseInParts(interchange, surfaces)) {
        doc = std::move(*read);
    } else try {
        surfaces.rowsAtMost = bracesIn(interchange);
        ConvertedAside converted(surfaces);
        doc = parseStreamingArray(interchange, "surfaces", converted);
        converted.finish();
    } catch (const json::parse_error& e) {
        return report.error(fmt::format("交换文件不是有效的JSON：{}", e.what()));
    } catch (const json::out_of_range&) {
        return report.error(fmt::format("交换文件中字段 {} 的数值太大，超出范围", keyOfNumberOutOfRange(interchange)));
    } catch (const RepeatedKey& repeated) {
        return report.error(fmt::format("交换文件中键 {} 出现了不止一次，无法确定以哪一个为准", repeated.key));
    }
    if (!doc.is_object()) return report.error("交换文件应为一个JSON对象");
    for (const auto& [key, value] : doc.items())
        if (!sections().count(key)) return report.error(fmt::format("交换文件中有未知的键 {}", key));
    if (!doc.contains("surfaces")) return report.error("交换文件缺少键 surfaces");

    try {
        return buildNewProject(context, projectFile, [&](const ProjectPaths& staged, Reporter& r) { fillProject(staged, doc, surfaces, r); },
                               report);
    } catch (const Refused& r) {
        return report.error(r.message);
    }
}

}  // namespace qinglan
