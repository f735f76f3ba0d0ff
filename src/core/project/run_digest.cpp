/*
 * Fingerprints the files a calculation read and later reports which of them differ from that run.
 * A finished run stores one entry for each input, either as lines in the project's digest file or
 * as one text in its result rows. The check fetches that entry set, preferring the rows, and
 * compares it with the files as they are now, first by stamp and then by contents. The digest file
 * is shared by the calculation kinds, so a write reads it first and replaces just one kind's
 * lines.
 */
#include "project/run_digest.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "base/content_digest.h"
#include "store/file_helpers.h"
#include "store/regular_file.h"
#include "store/schema.h"
#include "store/staged_file.h"
#include "store/store_error.h"
#include "store/table.h"
#include "store/table_digest.h"

namespace qinglan {

namespace fs = std::filesystem;

namespace {

// These words are the first field of the digest file's lines. Changing one orphans the lines
// already stored under it, and a space in one would break the field count in readDigests.
const char* keyOf(CalculationKind kind) {
    switch (kind) {
        case CalculationKind::Cooling: return "cooling";
        case CalculationKind::AcHeat: return "acheat";
        case CalculationKind::SpaceHeating: return "heating";
    }
    return "";
}

// `file` refers into the ProjectPaths given to inputFile, so it must not outlive that object.
struct InputFile {
    const fs::path& file;
    const Schema* schema;  // none for a record file
};

// An unknown name falls through to the floor table here and to its label in nameOf, so a new input
// needs a branch in both.
InputFile inputFile(const ProjectPaths& paths, const std::string& input) {
    if (input == "system") return {paths.sys, nullptr};
    if (input == "surfaces") return {paths.facec, &schemas::AC_Face()};
    if (input == "heating") return {paths.add, &schemas::AddDate()};
    return {paths.la, &schemas::Building_Layer()};
}

// `named` is the file the error mentions, so a failed staging write is reported under the final
// name.
void writeWhole(const fs::path& file, const std::string& text, const fs::path& named) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Buffered bytes may fail only when flushed, so the flush comes before the test; a failed open
    // also ends up here.
    if (!out.flush()) throw StoreError(fmt::format("无法写入文件 {}", named.string()));
}

// Lines "KIND INPUT CONTENTS STAMP", the stamp "-" for none. A line of any
// other shape, as an older version wrote one digest a kind, counts as no digest.
std::map<std::string, RunDigest> readDigests(const fs::path& file) {
    std::map<std::string, RunDigest> digests;
    std::error_code ec;
    // symlink_status does not follow links: a dangling link counts as present and goes on to
    // readRegularFile instead of passing for "no digests".
    if (!fs::exists(fs::symlink_status(file, ec))) return digests;
    std::istringstream in(readRegularFile(file));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, extra;
        InputDigest d;
        // Exactly four fields pass: "cooling ab12" stops at the contents, and a fifth word is
        // caught by `extra`.
        if (!(fields >> kind >> d.input >> d.contents >> d.stamp) || fields >> extra) continue;
        if (d.stamp == "-") d.stamp.clear();
        digests[kind].push_back(d);
    }
    return digests;
}

// The pointer leads into `digest` and holds only while that vector is unchanged.
const InputDigest* find(const RunDigest& digest, const std::string& input) {
    for (const auto& d : digest)
        if (d.input == input) return &d;
    return nullptr;
}

}  // namespace

fs::path runDigestFile(const ProjectPaths& paths) { return fs::path(paths.base.string() + runDigestSuffix); }

std::vector<std::string> runInputs(CalculationKind kind) {
    if (kind == CalculationKind::Cooling) return {"system", "surfaces"};
    return {"system", "surfaces", "heating", "floors"};
}

InputDigest recordFileDigest(const std::string& input, const fs::path& file) {
    ContentDigest digest;
    digest.add(readRegularFile(file));
    return {input, digest.hex(), {}};
}

InputDigest tableDigest(const std::string& input, const ContentDigest& contents, const std::string& stamp) {
    return {input, contents.hex(), stamp};
}

InputDigest inputDigest(const ProjectPaths& paths, const std::string& input) {
    const InputFile f = inputFile(paths, input);
    if (!f.schema) return recordFileDigest(input, f.file);
    // The stamp is taken before the read. If the table changes meanwhile, the old stamp no longer
    // matches and the next check reads the contents; the other order could pair a new stamp with
    // old contents and hide the change.
    const std::string stamp = tableFileStamp(f.file);
    ContentDigest contents;
    addTableDigest(contents, f.file, *f.schema);
    return tableDigest(input, contents, stamp);
}

RunDigest currentDigest(const ProjectPaths& paths, CalculationKind kind) {
    RunDigest digest;
    for (const auto& input : runInputs(kind)) digest.push_back(inputDigest(paths, input));
    return digest;
}

namespace {

// Starts from the stored lines so the other kinds survive; lines readDigests skipped are dropped
// by the rewrite.
std::string digestLines(const ProjectPaths& paths, CalculationKind kind, const RunDigest& read) {
    auto digests = readDigests(runDigestFile(paths));
    digests[keyOf(kind)] = read;
    std::string text;
    for (const auto& [key, inputs] : digests)
        for (const auto& d : inputs)
            text += fmt::format("{} {} {} {}\n", key, d.input, d.contents, d.stamp.empty() ? "-" : d.stamp);
    return text;
}

}  // namespace

void storeRunDigest(const ProjectPaths& paths, CalculationKind kind, const RunDigest& read) {
    replaceFileContent(runDigestFile(paths), digestLines(paths, kind, read));
}

// Records the files as they are at this call, so an edit made since the run read them would count
// as part of the run.
void storeRunDigest(const ProjectPaths& paths, CalculationKind kind) {
    storeRunDigest(paths, kind, currentDigest(paths, kind));
}

void stageRunDigest(const ProjectPaths& paths, CalculationKind kind, const RunDigest& read) {
    const fs::path staged = stagingFileOf(runDigestFile(paths));
    // Checked before writing, because opening the stream would follow a link and truncate its
    // target.
    refuseLink(staged);
    writeWhole(staged, digestLines(paths, kind, read), runDigestFile(paths));
}

// Gives for example "system ab12 -;surfaces cd34 s1". digestOfText splits at ";" and then at
// spaces, so no field may contain either.
std::string digestText(const RunDigest& digest) {
    std::string text;
    for (const auto& d : digest)
        text += fmt::format("{}{} {} {}", text.empty() ? "" : ";", d.input, d.contents, d.stamp.empty() ? "-" : d.stamp);
    return text;
}

namespace {

std::optional<RunDigest> digestOfText(const std::string& text) {
    RunDigest digest;
    std::istringstream entries(text);
    std::string entry;
    while (std::getline(entries, entry, ';')) {
        std::istringstream fields(entry);
        InputDigest d;
        // One short entry rejects the whole text, unlike readDigests, which skips just the bad
        // line.
        if (!(fields >> d.input >> d.contents >> d.stamp)) return std::nullopt;
        if (d.stamp == "-") d.stamp.clear();
        digest.push_back(d);
    }
    if (digest.empty()) return std::nullopt;
    return digest;
}

// A heat run commits its digest in its result rows; a table of an older
// program, or one without rows, leaves the digest file's lines.
std::optional<RunDigest> digestInResults(const ProjectPaths& paths, CalculationKind kind) {
    // Cooling stores its digest in the digest file alone.
    if (kind == CalculationKind::Cooling) return std::nullopt;
    const bool heating = kind == CalculationKind::SpaceHeating;
    try {
        const auto first =
            Table(heating ? paths.h : paths.hac, heating ? schemas::Loading_H() : schemas::Loading_HAC()).firstRow();
        if (!first) return std::nullopt;
        return digestOfText(first->text("RunDigest"));
    } catch (const StoreError&) {
        return std::nullopt;
    }
}

}  // namespace

// The result rows win over the digest file, since their digest was committed together with the
// results.
std::optional<RunDigest> storedRunDigest(const ProjectPaths& paths, CalculationKind kind) {
    if (auto committed = digestInResults(paths, kind)) return committed;
    auto digests = readDigests(runDigestFile(paths));
    auto it = digests.find(keyOf(kind));
    if (it == digests.end()) return std::nullopt;
    return it->second;
}

namespace {

// The keys of the inputs that changed; throws StoreError when one cannot be read.
std::vector<std::string> changedKeys(const ProjectPaths& paths, CalculationKind kind) {
    auto stored = storedRunDigest(paths, kind);
    if (!stored) return {};
    std::vector<std::string> changed;
    for (const auto& input : runInputs(kind)) {
        const InputDigest* then = find(*stored, input);
        // A missing entry makes the age unknown, so changes already found are dropped too.
        if (!then) return {};
        // An equal stamp spares reading the table. Record files have an empty stamp and always go
        // on to the comparison of contents.
        if (!then->stamp.empty() && then->stamp == tableFileStamp(inputFile(paths, input).file)) continue;
        // A different stamp is only a hint: a table whose file was touched but whose contents
        // digest is equal counts as unchanged.
        if (inputDigest(paths, input).contents != then->contents) changed.push_back(input);
    }
    return changed;
}

std::string nameOf(const std::string& input) {
    if (input == "system") return "系统参数";
    if (input == "surfaces") return "传热面数据";
    if (input == "heating") return "采暖计算参数";
    return "楼层层高";
}

}  // namespace

std::vector<std::string> inputsChangedSinceRun(const ProjectPaths& paths, CalculationKind kind) {
    std::vector<std::string> names;
    for (const auto& input : changedKeys(paths, kind)) names.push_back(nameOf(input));
    return names;
}

// Names keep the order of first appearance: surfaces from one kind, then surfaces and floors from
// the next, give surfaces, floors.
std::vector<std::string> inputsChangedSinceRuns(const ProjectPaths& paths, const std::vector<CalculationKind>& kinds) {
    std::vector<std::string> names;
    for (CalculationKind kind : kinds)
        for (auto& name : inputsChangedSinceRun(paths, kind))
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    return names;
}

bool resultsOlderThanData(const ProjectPaths& paths, CalculationKind kind) {
    try {
        return !changedKeys(paths, kind).empty();
    } catch (const StoreError&) {
        return false;
    }
}

}  // namespace qinglan
