/*
 * Fills a data directory with its starting files. The catalogue drives the first pass, which
 * creates folders and empty tables; the record files and the single row of heating parameters
 * follow. That order is needed, because the later steps write into folders and a table that must
 * exist by then.
 */
#include "project/templates.h"

#include "params/default_record.h"
#include "params/system_record.h"
#include "store/catalogue.h"
#include "store/record_file.h"
#include "store/table.h"

namespace qinglan {

namespace fs = std::filesystem;

namespace {

// The design defaults of the heating parameters; K_safe 1 so a template never
// scales a load.
void writeAddDateRow(const fs::path& file) {
    Table table(file, schemas::AddDate());
    // The row lives in memory until append. Whole numbers are written as 10.0 to be passed as
    // doubles, and text is passed as std::string.
    Row row = table.newRow();
    row.set("Dir_N", 10.0).set("Dir_E", -5.0).set("Dir_SE", -10.0).set("Dir_S", -15.0);
    row.set("X_Wind", 0.0).set("X_Wall_D", 5.0).set("X_Win_Wall", 10.0).set("X_Time", 0.0);
    row.set("Win_fj", std::string("三级")).set("Win_b", 0.67).set("T_sj", 6.0).set("Cr", 0.8);
    row.set("FH", std::string("集中计量")).set("T_hj", 6.0).set("K_hj", 2.0).set("K_mid", 50.0).set("K_up", 80.0);
    row.set("K_safe", 1.0);
    table.append(row);
}

}  // namespace

void writeShippedTemplates(const fs::path& dir) {
    for (const auto& entry : catalogue()) {
        fs::path file = dir / entry.path;
        // Done for every entry, not just tables, so that the folders of catalogued record files
        // are ready too.
        fs::create_directories(file.parent_path());
        if (entry.kind == FileKind::Table) Table::create(file, *entry.schema);
    }
    createRecordFile(dir / files::templateSystem, {SystemRecord::defaults().toBytes()});
    createRecordFile(dir / files::templateDefaults, {DefaultRecord::defaults().toBytes()});
    // An empty list gives a file without records, the state of a project not yet calculated.
    createRecordFile(dir / files::templateFaceResults, {});
    createRecordFile(dir / files::templateRoomResults, {});
    writeAddDateRow(dir / files::templateAddDate);
}

}  // namespace qinglan
