#include "project/run_digest.h"

#include <array>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "store/file_helpers.h"
#include "store/staged_file.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "store/table.h"

namespace qinglan {

namespace fs = std::filesystem;

namespace {

// FNV-1a, 64 bits: enough to notice a change; nothing relies on it against
// a deliberate collision.
class Digest {
public:
    void add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 0x100000001b3ULL;
        }
    }
    void add(std::string_view text) {
        addNumber(text.size());
        add(text.data(), text.size());
    }
    template <class T>
    void addNumber(T value) {
        add(&value, sizeof value);
    }
    std::string hex() const { return fmt::format("{:016x}", hash_); }

private:
    uint64_t hash_ = 0xcbf29ce484222325ULL;
};

void addFile(Digest& digest, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw StoreError(fmt::format("无法读取文件 {}", file.string()));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    digest.add(bytes.str());
}

// The rows in order, field by field with the kind of each value, so that an
// empty field, 0 and "0" differ; nothing of the file's own layout counts.
void addTable(Digest& digest, const fs::path& file, const Schema& schema) {
    Table(file, schema).forEachRow([&digest](Row& row) {
        digest.addNumber<int>(-1);  // row boundary
        for (size_t i = 0; i < row.schema().fields.size(); ++i) {
            const Value& value = row.value(i);
            digest.addNumber(static_cast<int>(value.index()));
            if (const auto* n = std::get_if<int64_t>(&value)) digest.addNumber(*n);
            else if (const auto* r = std::get_if<double>(&value)) digest.addNumber(*r);
            else if (const auto* t = std::get_if<std::string>(&value)) digest.add(*t);
        }
    });
}

const char* keyOf(CalculationKind kind) {
    switch (kind) {
        case CalculationKind::Cooling: return "cooling";
        case CalculationKind::AcHeat: return "acheat";
        case CalculationKind::SpaceHeating: return "heating";
    }
    return "";
}

void writeWhole(const fs::path& file, const std::string& text, const fs::path& named) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw StoreError(fmt::format("无法写入文件 {}", named.string()));
}

// Written beside, synced and moved into place, so that a failed write or a
// power cut leaves the old lines.
void writeText(const fs::path& file, const std::string& text) {
    fs::path temporary = temporaryBeside(file);
    try {
        writeWhole(temporary, text, file);
        syncFile(temporary);
        moveIntoPlace(temporary, file);
    } catch (const StoreError&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

std::map<std::string, std::string> readDigests(const fs::path& file) {
    std::map<std::string, std::string> digests;
    std::ifstream in(file);
    std::string key, value;
    while (in >> key >> value) digests[key] = value;
    return digests;
}

}  // namespace

fs::path runDigestFile(const ProjectPaths& paths) { return fs::path(paths.base.string() + runDigestSuffix); }

std::string currentDigest(const ProjectPaths& paths, CalculationKind kind) {
    Digest digest;
    addFile(digest, paths.sys);
    addTable(digest, paths.facec, schemas::AC_Face());
    if (kind != CalculationKind::Cooling) {
        addTable(digest, paths.add, schemas::AddDate());
        addTable(digest, paths.la, schemas::Building_Layer());
    }
    return digest.hex();
}

namespace {

// Each input of a run with its own digest, so that a report can name what changed since.
struct RunInput {
    const char* key;
    const char* name;
    void (*add)(Digest&, const ProjectPaths&);
};

const std::vector<RunInput>& inputsOf(CalculationKind kind) {
    static const std::vector<RunInput> cooling = {
        {"system", "系统参数", [](Digest& d, const ProjectPaths& p) { addFile(d, p.sys); }},
        {"surfaces", "传热面数据", [](Digest& d, const ProjectPaths& p) { addTable(d, p.facec, schemas::AC_Face()); }},
    };
    static const std::vector<RunInput> heat = {
        cooling[0], cooling[1],
        {"heating", "采暖计算参数", [](Digest& d, const ProjectPaths& p) { addTable(d, p.add, schemas::AddDate()); }},
        {"floors", "楼层层高", [](Digest& d, const ProjectPaths& p) { addTable(d, p.la, schemas::Building_Layer()); }},
    };
    return kind == CalculationKind::Cooling ? cooling : heat;
}

std::string inputKey(CalculationKind kind, const RunInput& input) { return std::string(keyOf(kind)) + '.' + input.key; }

std::string inputDigest(const ProjectPaths& paths, const RunInput& input) {
    Digest digest;
    input.add(digest, paths);
    return digest.hex();
}

std::string digestLines(const ProjectPaths& paths, CalculationKind kind) {
    auto digests = readDigests(runDigestFile(paths));
    digests[keyOf(kind)] = currentDigest(paths, kind);
    for (const auto& input : inputsOf(kind)) digests[inputKey(kind, input)] = inputDigest(paths, input);
    std::string text;
    for (const auto& [key, value] : digests) text += key + ' ' + value + '\n';
    return text;
}

}  // namespace

void storeRunDigest(const ProjectPaths& paths, CalculationKind kind) {
    writeText(runDigestFile(paths), digestLines(paths, kind));
}

void stageRunDigest(const ProjectPaths& paths, CalculationKind kind) {
    const fs::path staged = stagingFileOf(runDigestFile(paths));
    refuseLink(staged);
    writeWhole(staged, digestLines(paths, kind), runDigestFile(paths));
}

std::optional<std::string> storedRunDigest(const ProjectPaths& paths, CalculationKind kind) {
    auto digests = readDigests(runDigestFile(paths));
    auto it = digests.find(keyOf(kind));
    if (it == digests.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> inputsChangedSinceRun(const ProjectPaths& paths, CalculationKind kind) {
    const auto digests = readDigests(runDigestFile(paths));
    const auto whole = digests.find(keyOf(kind));
    if (whole == digests.end() || whole->second == currentDigest(paths, kind)) return {};
    std::vector<std::string> changed;
    for (const auto& input : inputsOf(kind)) {
        const auto stored = digests.find(inputKey(kind, input));
        if (stored == digests.end() || stored->second != inputDigest(paths, input)) changed.push_back(input.name);
    }
    return changed;
}

bool resultsOlderThanData(const ProjectPaths& paths, CalculationKind kind) {
    auto stored = storedRunDigest(paths, kind);
    if (!stored) return false;
    try {
        return *stored != currentDigest(paths, kind);
    } catch (const StoreError&) {
        return false;
    }
}

}  // namespace qinglan
