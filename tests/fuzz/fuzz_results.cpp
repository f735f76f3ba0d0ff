// The result and system records of a computed project, damaged field by
// field, under every report and run that reads them. The sample building is
// imported and computed once; each input restores it and is a list of
// mutations of 12 bytes:
//   [0] the file (sys.dat, rom.dat, fac.dat); bit 7 leaves the cooling run
//       record as it was, so the readers see files that are not the run's
//   [1] the record, [2] the field (one past the last: the file's length),
//   [3] how the value is damaged, [4..11] the bytes it draws on.
// What must hold, besides no crash, hang or sanitizer finding: a report or a
// run that reads a file its reader refuses stops; nothing written, shown or
// stored holds an infinity or a NaN.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/overloaded.h"
#include "base/recording_reporter.h"
#include "cooling/engine/cooling_run.h"
#include "cooling/results/face_record.h"
#include "cooling/results/room_record.h"
#include "fuzz_scratch.h"
#include "heating/heat_results.h"
#include "heating/heat_run.h"
#include "params/system_record.h"
#include "project/interchange.h"
#include "project/project_files.h"
#include "project/result_commit.h"
#include "reports/book/calculation_book_content.h"
#include "reports/cooling_spreadsheets.h"
#include "reports/cooling_text_report.h"
#include "reports/heat_report_columns.h"
#include "reports/heat_spreadsheet.h"
#include "reports/heat_text_report.h"
#include "reports/input_listing.h"
#include "reports/load_breakdown.h"
#include "reports/systems_report.h"
#include "store/catalogue.h"
#include "store/data_dir.h"
#include "store/store_error.h"

using namespace qinglan;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, not an error. An absent record file
// therefore reaches damage() as zero records.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Truncation matters when the new bytes are fewer than the old: without it the tail of the earlier
// content would stay in the file.
void putBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// Ends the process with abort(), which the fuzzer records as a crash together with the input that
// led to it. Callers rely on it never returning, for instance before they dereference an optional.
[[noreturn]] void fault(const std::string& what) {
    std::fprintf(stderr, "fuzz_results: %s\n", what.c_str());
    std::abort();
}

// The sample computed once; its folder and the shared results table restored before each input.
struct Computed {
    fs::path folder, data, acLoading, projectFile;
    // Path and full content of each file to put back. It is filled after the runs, so it covers
    // their results and the run record as well as the imported project.
    std::vector<std::pair<fs::path, std::string>> pristine;

    // The order is fixed: the data directory has to be there before the import, the project has to
    // be open before it is computed, and the snapshot comes last. Any step that fails ends the
    // process, since no input could be judged without a computed sample.
    Computed() {
        const auto& s = fuzz::scratch();
        folder = s.path() / "project";
        data = s.path() / "QTDB";
        installDataDirectory(QINGLAN_FUZZ_SHIPPED_DIR, data);
        acLoading = data / files::coolingResults;
        projectFile = folder / "office.QTZ";
        ProjectContext project;
        project.dataDir = data;
        RecordingReporter report;
        if (!importProject(project, projectFile, bytesOf(QINGLAN_FUZZ_SAMPLE), report).ok() ||
            !openProject(project, projectFile, report).ok())
            fault("the sample does not import");
        PlaceChoice place;
        HeatRunOptions acHeat;
        acHeat.infiltration = acHeat.internalGains = true;
        if (!runCoolingCalculation(project, {}, place, report) ||
            !runHeatLoad(project, HeatRunKind::SpaceHeating, {}, report) ||
            !runHeatLoad(project, HeatRunKind::AcHeating, acHeat, report))
            fault("the sample does not compute");
        for (const auto& entry : fs::directory_iterator(folder))
            pristine.emplace_back(entry.path(), bytesOf(entry.path()));
        // The results table lies in the data directory, outside the project folder, so the loop
        // above does not meet it and it is added by hand.
        pristine.emplace_back(acLoading, bytesOf(acLoading));
    }

    ProjectContext restored() const {
        // Emptying the folder first also removes the reports and other files left by the previous
        // input, which are not in the snapshot and would otherwise stay.
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
        for (const auto& [file, bytes] : pristine) putBytes(file, bytes);
        ProjectContext project;
        project.dataDir = data;
        RecordingReporter report;
        if (!openProject(project, projectFile, report).ok()) fault("the restored sample does not open");
        return project;
    }
};

// Values a damaged or hand-edited field is likely to hold.
constexpr double specialReals[] = {0, -0.0, 1, -1, 24, 25, 1e4, 1e5, -1e5, 1e308, -1e308, 1e-308, 4.9e-324,
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN(), 2147483648.0, -273.15, 100, 101};
constexpr int32_t specialIntegers[] = {0, -1, 1, 24, 25, 1000, 10, 11, 1001, 9999, 100000,
                                       std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};

// One 12-byte mutation, decoded. The bytes of raw have several uses: raw[0] may pick a special
// value, give a length or be the first byte of a number.
struct Mutation {
    uint8_t file, record, field, how;
    std::array<uint8_t, 8> raw;
};

// Copies instead of casting the pointer, which would break the alignment and aliasing rules. T
// must be trivially copyable and at most 8 bytes long.
template <class T>
T rawAs(const std::array<uint8_t, 8>& raw) {
    T v;
    std::memcpy(&v, raw.data(), sizeof v);
    return v;
}

// Damages one field of the record at `at` (or, past the last field, the file's length).
template <class Record>
void damage(std::string& bytes, const Mutation& m) {
    const auto& layout = Record::layout();
    // Whole records only; bytes of an incomplete last record are not counted.
    const size_t records = bytes.size() / Record::size;
    // The extra value stands for the file's length. With 10 fields, a field byte of 21 gives 21 %
    // 11 = 10, one past the last field, and so changes the length.
    const size_t pick = m.field % (layout.size() + 1);
    // With no whole record left, only the length can be changed. This also keeps the modulo by
    // records below from dividing by zero.
    if (pick == layout.size() || records == 0) {
        // An odd how cuts up to one record's length off the end, never more than the file holds.
        // An even one appends 0 to 8 of the raw bytes: raw[0] = 20 gives 20 % 9 = 2, so raw[0] and
        // raw[1] are added.
        if (m.how & 1) bytes.resize(bytes.size() - std::min<size_t>(bytes.size(), m.raw[0] % (Record::size + 1)));
        else bytes.append(std::string(reinterpret_cast<const char*>(m.raw.data()), m.raw[0] % 9));
        return;
    }
    const auto& f = layout[pick];
    // The record byte wraps round: 7 with 3 records gives 7 % 3 = 1, the second record.
    const size_t at = (m.record % records) * Record::size + f.offset;
    // A value that would reach past the end is dropped whole, so a field never makes the file
    // longer; only the length branch above does that.
    auto put = [&](size_t offset, const void* value, size_t n) {
        if (offset + n <= bytes.size()) std::memcpy(bytes.data() + offset, value, n);
    };
    // An odd how takes a listed value, an even one reads the eight raw bytes as a double of any
    // bit pattern. For example raw[0] = 33 gives 33 % 20 = 13, which is positive infinity.
    auto real = [&]() {
        const double special = specialReals[m.raw[0] % std::size(specialReals)];
        return m.how % 2 ? special : rawAs<double>(m.raw);
    };
    // The member pointer only selects the lambda by its type. The change is made in the raw bytes
    // at the layout's offset, so it can hold values a Record would not write itself.
    std::visit(Overloaded{
                   [&](double Record::*) {
                       const double v = real();
                       put(at, &v, 8);
                   },
                   [&](int32_t Record::*) {
                       const int32_t v = m.how % 2 ? specialIntegers[m.raw[0] % std::size(specialIntegers)]
                                                   : rawAs<int32_t>(m.raw);
                       put(at, &v, 4);
                   },
                   [&](std::string Record::*) {
                       // The length byte can then claim more text than the field has room for,
                       // while the text itself stays as it was. The other two cases keep the
                       // length within 7 and the capacity, and fill in raw bytes or control
                       // characters.
                       if (m.how % 3 == 0) return put(at, &m.raw[0], 1);  // the length byte alone
                       const uint8_t length = static_cast<uint8_t>(std::min<size_t>(m.raw[0] % 8, f.capacity));
                       put(at, &length, 1);
                       put(at + 1, m.how % 3 == 1 ? &m.raw[1] : reinterpret_cast<const uint8_t*>("\t\n\r\x7f\x01\x1b\0"),
                           std::min<size_t>(length, 7));
                   },
                   [&](std::array<double, 24> Record::*) {
                       const double v = real();
                       // The lowest bit of how is already used by real(), so the hour comes from
                       // the rest. A how of 7 gives 7 / 2 = 3 and changes index 3 alone; 49 gives
                       // 24 and changes the whole day.
                       const size_t hour = m.how / 2 % 25;  // 24: every hour
                       for (size_t h = 0; h < 24; ++h)
                           if (hour == 24 || hour == h) put(at + 8 * h, &v, 8);
                   },
               },
               f.member);
}

// The run record made to match the files as they are now, as if the run had written them.
void restampRunRecord(const ProjectContext& project) {
    // The run's id and its list of files are kept; only sizes and check sums are taken anew from
    // disk. The damaged files must therefore be written before this is called.
    const auto record = readCoolingRunRecord(project.paths);
    if (!record) fault("the sample has no run record");
    std::string text = fmt::format("run {}\n", record->id);
    for (const auto& f : record->files) {
        uint64_t size = 0;
        // A statement of its own because the call fills in size: inside the argument list of
        // format, size might be read before it was set.
        const uint64_t sum = fileCheckSum(fs::path(project.paths.base.string() + f.suffix), size);
        text += fmt::format("{} {} {}\n", f.suffix, size, sum);
    }
    putBytes(coolingRunFile(project.paths), text);
}

// Only StoreError counts as a refusal. Any other exception passes through and shows up as a
// failure of the reader.
template <class Read>
bool readable(Read read) {
    try {
        read();
        return true;
    } catch (const StoreError&) {
        return false;
    }
}

// Looks only at values held as double; integers, texts and empty fields pass.
bool finite(const Row& row) {
    for (size_t i = 0; i < row.schema().fields.size(); ++i)
        if (const double* d = std::get_if<double>(&row.value(i)); d && !std::isfinite(*d)) return false;
    return true;
}

bool finite(const std::array<double, 24>& hours) {
    return std::all_of(hours.begin(), hours.end(), [](double v) { return std::isfinite(v); });
}

// The words around the first "inf" or "nan" of a text; nothing when it shows numbers only.
std::optional<std::string> nonNumberIn(const std::string& text) {
    // Lowercasing byte by byte keeps the length, so a position found here is valid in the original
    // text. The unsigned char parameter matters for the Chinese text, whose bytes may be negative
    // as char, which tolower does not allow.
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // npos is the largest size_t, so min gives the earlier of the two hits, and npos only when
    // both are absent. The letters match inside longer words too.
    const size_t at = std::min(lower.find("nan"), lower.find("inf"));
    if (at == std::string::npos) return std::nullopt;
    // Up to 120 bytes before the hit and 40 from it on: a hit at 200 shows from 80, 160 bytes
    // long; a hit at 50 shows from 0, 90 bytes long. The test keeps the subtraction from wrapping
    // below zero.
    const size_t from = at > 120 ? at - 120 : 0;
    return text.substr(from, at + 40 - from);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first call and kept for the life of the process, so the costly import and runs
    // happen once.
    static const Computed computed;
    // Too short for a single mutation, so the sample stays as computed. In that case a refusal is
    // a fault as well, which proves that the reports and runs below really work on good files.
    const bool undamaged = size < 12;
    const ProjectContext project = computed.restored();
    const std::array<fs::path, 3> files = {project.paths.sys, project.paths.rom, project.paths.fac};
    std::array<std::string, 3> bytes;
    for (size_t i = 0; i < 3; ++i) bytes[i] = bytesOf(files[i]);
    const std::array<std::string, 3> original = bytes;
    // One mutation with bit 7 set turns this off for the whole input, not just for its own file.
    bool restamp = true;
    // Leftover bytes are ignored: 30 bytes make two mutations. Each one acts on the result of
    // those before it, so they may pile up on one file, even after its length has changed.
    for (size_t at = 0; at + 12 <= size; at += 12) {
        Mutation m{data[at], data[at + 1], data[at + 2], data[at + 3], {}};
        std::memcpy(m.raw.data(), data + at + 4, 8);
        if (m.file & 0x80) restamp = false;
        // The whole byte is used, bit 7 included: 0x80 is 128 and picks 128 % 3 = 2, fac.dat,
        // while 0x81 picks sys.dat.
        switch (m.file % 3) {
            case 0: damage<SystemRecord>(bytes[0], m); break;
            case 1: damage<RoomRecord>(bytes[1], m); break;
            case 2: damage<FaceRecord>(bytes[2], m); break;
        }
    }
    for (size_t i = 0; i < 3; ++i) putBytes(files[i], bytes[i]);
    if (restamp) restampRunRecord(project);
    // Files changed behind the run record are not the run's.
    auto ofTheRun = [&](size_t i) { return restamp || bytes[i] == original[i]; };
    // Asked before the reports and runs, because the cooling run writes the room and face files
    // anew and the answer would then be about other bytes.
    const bool sysRead = readable([&] { SystemRecord::read(project.paths.sys); });
    const bool romRead = readable([&] { readRoomRecords(project.paths.rom); }) && ofTheRun(1);
    const bool facRead = readable([&] { readFaceRecords(project.paths.fac); }) && ofTheRun(2);

    RecordingReporter report;
    ReportRequest request;
    request.stale = StaleResults::Accept;
    auto output = [&](const char* name) {
        // Changes the one shared request but returns a copy, so each report gets its own file
        // name.
        request.file = (project.paths.base.parent_path() / name).string();
        return request;
    };
    std::vector<std::string> heatKeys[2];
    for (int k = 0; k < 2; ++k)
        for (const auto& c : heatSheetColumns(k ? HeatRunKind::AcHeating : HeatRunKind::SpaceHeating))
            heatKeys[k].push_back(c.key);
    std::vector<std::string> coolingFields;
    for (const auto& c : coolingSheetColumns()) coolingFields.push_back(c.field);

    // Each report, the files it reads, and whether it wrote a text file to look into.
    struct Report {
        // Also the name under which the result is looked up afterwards, so it must match the one
        // passed to output().
        const char* file;
        bool needsRom, needsFac;
        std::function<Written()> write;
    };
    const std::vector<Report> reports = {
        {"cool.txt", true, false,
         [&] { return writeCoolingTextReport(project, output("cool.txt"), {false, false, "55"}, report); }},
        {"hourly.txt", true, false,
         [&] { return writeCoolingTextReport(project, output("hourly.txt"), {true, true, "55"}, report); }},
        {"cool.xlsx", true, true,
         [&] { return writeCoolingSheet(project, output("cool.xlsx"), coolingFields, report); }},
        {"hourly.xlsx", true, false, [&] { return writeHourlySheet(project, output("hourly.xlsx"), true, report); }},
        {"breakdown.txt", true, true,
         [&] { return writeBreakdownText(project, output("breakdown.txt"), "55", report); }},
        {"breakdown.xlsx", true, true, [&] { return writeBreakdownSheet(project, output("breakdown.xlsx"), report); }},
        {"heat.txt", false, false,
         [&] {
             return writeHeatTextReport(project, HeatRunKind::SpaceHeating, output("heat.txt"), {true, "55"}, report);
         }},
        {"acheat.txt", false, false,
         [&] {
             return writeHeatTextReport(project, HeatRunKind::AcHeating, output("acheat.txt"), {false, "55"}, report);
         }},
        {"heat.xlsx", false, false,
         [&] { return writeHeatSheet(project, HeatRunKind::SpaceHeating, output("heat.xlsx"), heatKeys[0], report); }},
        {"acheat.xlsx", false, false,
         [&] { return writeHeatSheet(project, HeatRunKind::AcHeating, output("acheat.xlsx"), heatKeys[1], report); }},
        {"systems.txt", true, false,
         [&] { return writeSystemsTextReport(project, output("systems.txt").file, report); }},
        {"systems.xlsx", true, false, [&] { return writeSystemsSheet(project, output("systems.xlsx").file, report); }},
        {"input.txt", false, false, [&] { return writeInputListing(project, output("input.txt"), report); }},
        {"book", true, true,
         [&] {
             // The callback takes the place of writing the book: it assembles the content and
             // gathers its text for the search below. Since "book" has no .txt extension, the loop
             // over the reports does not look into it.
             return runBreakdownReport(project, output("book"), report, [&](const BreakdownSelection& selection) {
                 const auto document = assembleCalculationBook(project, selection, currentStamp());
                 std::string text = document.title;
                 for (const auto& block : document.blocks)
                     std::visit(Overloaded{[&](const book::Heading& h) { text += h.text; },
                                           [&](const book::Paragraph& p) { text += p.text; },
                                           [&](const book::Table& t) {
                                               // The space keeps the letters of neighbouring cells
                                               // from joining into a false "inf" or "nan".
                                               for (const auto& row : t.rows)
                                                   for (const auto& cell : row) text += cell + ' ';
                                           },
                                           [&](const book::Chart& c) {
                                               if (!finite(c.watts) || c.peakHour < 1 || c.peakHour > 24)
                                                   fault("a chart of the book holds " + c.title);
                                           },
                                           [](const auto&) {}},
                                block);
                 if (const auto shown = nonNumberIn(text)) fault("the book shows a non-number: " + *shown);
                 return Result::done();
             });
         }},
    };
    for (const auto& r : reports) {
        const bool done = r.write().has_value();
        // A refusal of damaged files is a proper outcome. The message takes the last recorded
        // error, so a report that refuses is expected to have recorded one.
        if (!done && undamaged) fault(fmt::format("{} of the undamaged sample: {}", r.file, report.errors().back()));
        // Checked in one direction only: a report must stop when a file it needs is refused, but
        // it may also stop for other reasons.
        if (done && ((r.needsRom && !romRead) || (r.needsFac && !facRead)))
            fault(fmt::format("{} was written from a file its reader refuses", r.file));
        const fs::path written = project.paths.base.parent_path() / r.file;
        if (const auto shown = done && written.extension() == ".txt" ? nonNumberIn(bytesOf(written)) : std::nullopt)
            fault(fmt::format("{} shows a non-number: {}", r.file, *shown));
    }

    // The runs come after the reports, which must see the damaged result files and not those of a
    // fresh run.
    PlaceChoice place;
    const auto results = runCoolingCalculation(project, {}, place, report);
    if (!results && undamaged) fault("the cooling run of the undamaged sample: " + report.errors().back());
    if (results) {
        if (!sysRead) fault("the cooling run computed from a system record its reader refuses");
        for (const auto& row : results->rows)
            if (!finite(row)) fault("the cooling run stored a non-number");
        const auto& b = results->summary;
        for (double v : {b.TotalArea, b.AirConditionedArea, b.HourlyMaximum, b.SumOfRoomMaxima, b.LoadPerArea})
            if (!std::isfinite(v)) fault("the cooling run summed the building to a non-number");
        for (const auto& room : results->rooms)
            if (!finite(room.Total) || !finite(room.FreshAirLoad) || !std::isfinite(room.Peak))
                fault("the cooling run computed a non-number");
        // The comma runs both readers, and a refusal by either makes the whole false. These are
        // the files just written by the run, no longer the damaged ones.
        if (!readable([&] { readRoomRecords(project.paths.rom), readFaceRecords(project.paths.fac); }))
            fault("the cooling run wrote results its reader refuses");
    }
    HeatRunOptions acHeat;
    acHeat.infiltration = acHeat.internalGains = true;
    for (const auto kind : {HeatRunKind::SpaceHeating, HeatRunKind::AcHeating}) {
        if (!runHeatLoad(project, kind, kind == HeatRunKind::AcHeating ? acHeat : HeatRunOptions{}, report)) {
            if (undamaged) fault("a heat run of the undamaged sample: " + report.errors().back());
            continue;
        }
        if (!sysRead) fault("a heat run computed from a system record its reader refuses");
        // Read back from the store, so what is checked is what a later report would find.
        for (const auto& row : readHeatResults(project, kind))
            if (!finite(row)) fault("a heat run stored a non-number");
    }
    return 0;
}
