/*
 * Fingerprints the data a calculation reads and compares it with the fingerprint kept from its
 * last run. One digest over the whole input of a kind decides whether results are stale; the
 * separate digest of each input serves only to name what changed. All kinds share one text file of
 * key and value lines, so a writer reads the existing lines first and replaces just those of its
 * own kind. For the heat kinds a digest found in the result rows takes precedence over that file.
 */
#include "project/run_digest.h"

#include <array>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "store/file_helpers.h"
#include "store/regular_file.h"
#include "store/schema.h"
#include "store/staged_file.h"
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
        // Unsigned bytes keep values above 127 from being sign-extended into the upper bits of the
        // hash.
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 0x100000001b3ULL;
        }
    }
    // The length goes in first, so that "ab" then "c" differs from "a" then "bc".
    void add(std::string_view text) {
        addNumber(text.size());
        add(text.data(), text.size());
    }
    // Hashes the value as it lies in memory, so its type matters: 1 as an int adds 4 bytes, as an
    // int64_t 8. Changing the type at a call invalidates stored digests.
    template <class T>
    void addNumber(T value) {
        add(&value, sizeof value);
    }
    std::string hex() const { return fmt::format("{:016x}", hash_); }

private:
    // A different start value would make results with a stored digest look out of date.
    uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// Takes the raw bytes, so unlike in addTable any change to the file's layout counts as a change of
// data.
void addFile(Digest& digest, const fs::path& file) { digest.add(readRegularFile(file)); }

// The rows in order, field by field with the kind of each value, so that an
// empty field, 0 and "0" differ; nothing of the file's own layout counts.
void addTable(Digest& digest, const fs::path& file, const Schema& schema) {
    Table(file, schema).forEachRow([&digest](Row& row) {
        digest.addNumber<int>(-1);  // row boundary
        for (size_t i = 0; i < row.schema().fields.size(); ++i) {
            const Value& value = row.value(i);
            // The index is the position of the kind within Value; reordering those alternatives
            // changes the digests. A value of none of the kinds below adds its index alone.
            digest.addNumber(static_cast<int>(value.index()));
            if (const auto* n = std::get_if<int64_t>(&value)) digest.addNumber(*n);
            else if (const auto* r = std::get_if<double>(&value)) digest.addNumber(*r);
            else if (const auto* t = std::get_if<std::string>(&value)) digest.add(*t);
        }
    });
}

// These words are written to the digest file as keys. They must stay free of spaces, which
// readDigests splits on, and renaming one loses the digests stored under it.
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
    // Text may still sit in the buffer after <<, so a full disk can show up only at the flush. The
    // message names the file the user knows, not the staging file.
    if (!out.flush()) throw StoreError(fmt::format("无法写入文件 {}", named.string()));
}

// A project without the file gives an empty map. For a repeated key the last line wins, and a key
// without a value is dropped.
std::map<std::string, std::string> readDigests(const fs::path& file) {
    std::map<std::string, std::string> digests;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) return digests;
    std::istringstream in(readRegularFile(file));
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
    // A cooling run does not depend on these two tables, so editing a floor height leaves its
    // results current. The order of the adds is part of the digest.
    if (kind != CalculationKind::Cooling) {
        addTable(digest, paths.add, schemas::AddDate());
        addTable(digest, paths.la, schemas::Building_Layer());
    }
    return digest.hex();
}

namespace {

// Each input of a run with its own digest, so that a report can name what changed since.
struct RunInput {
    // Written to the digest file as part of the line's key.
    const char* key;
    // Shown to the user by way of inputsChangedSinceRun.
    const char* name;
    void (*add)(Digest&, const ProjectPaths&);
};

// Must list the same inputs as currentDigest; one missing here would make results stale without a
// name for the cause.
const std::vector<RunInput>& inputsOf(CalculationKind kind) {
    static const std::vector<RunInput> cooling = {
        {"system", "系统参数", [](Digest& d, const ProjectPaths& p) { addFile(d, p.sys); }},
        {"surfaces", "传热面数据", [](Digest& d, const ProjectPaths& p) { addTable(d, p.facec, schemas::AC_Face()); }},
    };
    // Copies the first two entries of `cooling`, which is therefore initialised above it.
    static const std::vector<RunInput> heat = {
        cooling[0], cooling[1],
        {"heating", "采暖计算参数", [](Digest& d, const ProjectPaths& p) { addTable(d, p.add, schemas::AddDate()); }},
        {"floors", "楼层层高", [](Digest& d, const ProjectPaths& p) { addTable(d, p.la, schemas::Building_Layer()); }},
    };
    return kind == CalculationKind::Cooling ? cooling : heat;
}

// For example "cooling.surfaces"; the dot keeps it apart from "cooling", the key of the whole run.
std::string inputKey(CalculationKind kind, const RunInput& input) { return std::string(keyOf(kind)) + '.' + input.key; }

std::string inputDigest(const ProjectPaths& paths, const RunInput& input) {
    Digest digest;
    input.add(digest, paths);
    return digest.hex();
}

// Builds the complete new text of the file from the lines now in place, so the other kinds keep
// theirs. The inputs are read at the time of the call.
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
    replaceFileContent(runDigestFile(paths), digestLines(paths, kind));
}

void stageRunDigest(const ProjectPaths& paths, CalculationKind kind) {
    const fs::path staged = stagingFileOf(runDigestFile(paths));
    // Checked before writeWhole opens the file for truncation, which would follow a link and empty
    // its target.
    refuseLink(staged);
    writeWhole(staged, digestLines(paths, kind), runDigestFile(paths));
}

namespace {

// A heat run commits its digest in its result rows; a table of an older
// program, or one without rows, leaves the digest file's line.
std::optional<std::string> digestInResults(const ProjectPaths& paths, CalculationKind kind) {
    // A cooling run commits its digest file together with its other result files, so the file is
    // the place to look.
    if (kind == CalculationKind::Cooling) return std::nullopt;
    const bool heating = kind == CalculationKind::SpaceHeating;
    try {
        const auto rows = Table(heating ? paths.h : paths.hac, heating ? schemas::Loading_H() : schemas::Loading_HAC()).rows();
        // The first row speaks for the whole table.
        if (rows.empty() || rows.front().text("RunDigest").empty()) return std::nullopt;
        return rows.front().text("RunDigest");
    } catch (const StoreError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> storedRunDigest(const ProjectPaths& paths, CalculationKind kind) {
    if (auto committed = digestInResults(paths, kind)) return committed;
    auto digests = readDigests(runDigestFile(paths));
    auto it = digests.find(keyOf(kind));
    if (it == digests.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> inputsChangedSinceRun(const ProjectPaths& paths, CalculationKind kind) {
    const auto whole = storedRunDigest(paths, kind);
    // The whole digest decides first; the lines per input are consulted only once something is
    // known to differ.
    if (!whole || *whole == currentDigest(paths, kind)) return {};
    const auto digests = readDigests(runDigestFile(paths));
    std::vector<std::string> changed;
    for (const auto& input : inputsOf(kind)) {
        const auto stored = digests.find(inputKey(kind, input));
        // An input without a stored line counts as changed: a file holding just the whole digest
        // of a heat run names all four inputs.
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
