// Build step: the cooling-load temperature files of the shipped data
// directory, computed from the climate reference data. The same input always
// gives the same bytes.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "generation.h"
#include "markdown.h"
#include "refdb/exchange/csv_file.h"
#include "store/catalogue.h"
#include "table_files.h"

namespace {

constexpr const char* usage =
    "usage: qinglan-cltd CLIMATE_CSV OUTPUT_DIR   write wall_t.dat and Place_t.dat\n"
    "       qinglan-cltd --markdown CLIMATE_CSV   print the tables of the documentation\n";

}  // namespace

// Returns 0 on success, 1 when reading, computing or writing throws, and 2 for a wrong call, so a
// build step can tell them apart.
int main(int argc, char** argv) {
    using namespace qinglan;
    using namespace qinglan::cltd;
    // argc counts the program name, so both forms take exactly two arguments.
    if (argc != 3) {
        std::fputs(usage, stderr);
        return 2;
    }
    const bool markdown = std::string(argv[1]) == "--markdown";
    try {
        const auto climate = refdata::CsvFile::read(markdown ? argv[2] : argv[1], {"City", "Bw", "Dj", "Txk", "Txd"});
        // Everything is computed before the first output file is opened, so climate data that
        // can't be used leave existing tables as they were.
        const GeneratedTables generated = generateTables(climate);
        if (markdown) {
            // The tables go to stdout and errors to stderr, so the output can be redirected into a
            // document.
            std::fputs(markdownTables(generated).c_str(), stdout);
            return 0;
        }
        const std::filesystem::path out = argv[2];
        writeWallTable(out / files::wallTemperatures, generated.tables);
        writePlaceTable(out / files::placeCorrections, generated.sites, generated.corrections);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qinglan-cltd: %s\n", e.what());
        return 1;
    }
    return 0;
}
