/*
 * Wraps one libxlsxwriter workbook behind a row cursor. The constructor opens the workbook,
 * addSheet sets the current sheet, its columns and the cursor, and row and totalsRow both go
 * through Impl::write, which advances it. A sheet must therefore be added before the first row.
 * Either commit or the destructor closes the workbook, and a null workbook pointer tells the
 * destructor that nothing is left to give up.
 */
#include "reports/spreadsheet.h"

#include <map>

#include <xlsxwriter.h>

#include "store/file_helpers.h"
#include "store/store_error.h"

namespace qinglan {

struct Spreadsheet::Impl {
    std::filesystem::path destination, temporary;
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    std::vector<SheetColumn> columns;
    lxw_row_t nextRow = 0;
    lxw_format* header = nullptr;
    std::map<std::pair<int, bool>, lxw_format*> formats;  // by decimals and bold

    lxw_format* format(int decimals, bool bold) {
        // A key seen for the first time yields a null pointer, which is the sign to create the
        // format. The workbook owns the formats, so the map holds plain pointers and frees
        // nothing.
        auto& f = formats[{decimals, bold}];
        if (!f) {
            f = workbook_add_format(workbook);
            // Two decimals give "0.00" and none gives "0"; a negative count leaves the library's
            // default format, as text columns need.
            if (decimals >= 0) format_set_num_format(f, decimals == 0 ? "0" : ("0." + std::string(decimals, '0')).c_str());
            if (bold) format_set_bold(f);
        }
        return f;
    }

    void write(const std::vector<SheetCell>& cells, bool bold) {
        // Cells beyond the declared columns are dropped and a short row leaves the rest blank. An
        // empty cell writes nothing but still takes its column, so later cells do not shift.
        for (size_t c = 0; c < cells.size() && c < columns.size(); ++c) {
            const auto col = static_cast<lxw_col_t>(c);
            lxw_format* f = format(columns[c].decimals, bold);
            if (const auto* number = std::get_if<double>(&cells[c]))
                worksheet_write_number(sheet, nextRow, col, *number, f);
            else if (const auto* text = std::get_if<std::string>(&cells[c]))
                worksheet_write_string(sheet, nextRow, col, text->c_str(), f);
        }
        ++nextRow;
    }
};

Spreadsheet::Spreadsheet(std::filesystem::path destination) : impl_(std::make_unique<Impl>()) {
    impl_->destination = std::move(destination);
    impl_->temporary = temporaryBeside(impl_->destination);
    lxw_workbook_options options{};
    // The library keeps only the current row in memory, so rows must be written from top to
    // bottom; a cell of an earlier row can't be filled in later.
    options.constant_memory = LXW_TRUE;
    impl_->workbook = workbook_new_opt(impl_->temporary.c_str(), &options);
    if (!impl_->workbook) throw StoreError("无法创建文件 " + impl_->destination.string());
    impl_->header = workbook_add_format(impl_->workbook);
    format_set_bold(impl_->header);
    format_set_text_wrap(impl_->header);
    format_set_align(impl_->header, LXW_ALIGN_CENTER);
    format_set_align(impl_->header, LXW_ALIGN_VERTICAL_CENTER);
    format_set_bottom(impl_->header, LXW_BORDER_THIN);
}

Spreadsheet::~Spreadsheet() {
    // Null after commit, which has closed the workbook already; closing it again would use freed
    // memory.
    if (!impl_->workbook) return;
    // Given up: the workbook is closed into its temporary file, which goes.
    workbook_close(impl_->workbook);
    std::error_code ignored;
    std::filesystem::remove(impl_->temporary, ignored);
}

void Spreadsheet::addSheet(const std::string& name, const std::vector<SheetColumn>& columns) {
    impl_->sheet = workbook_add_worksheet(impl_->workbook, name.c_str());
    if (!impl_->sheet) throw StoreError("无法创建工作表 " + name);
    impl_->columns = columns;
    impl_->nextRow = 0;
    for (size_t c = 0; c < columns.size(); ++c)
        worksheet_set_column(impl_->sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), columns[c].width,
                             nullptr);
    // The header goes in as row 0 before any data, since the constant-memory mode doesn't allow
    // going back to it.
    for (size_t c = 0; c < columns.size(); ++c)
        worksheet_write_string(impl_->sheet, 0, static_cast<lxw_col_t>(c), columns[c].header.c_str(), impl_->header);
    worksheet_freeze_panes(impl_->sheet, 1, 0);
    impl_->nextRow = 1;
}

void Spreadsheet::row(const std::vector<SheetCell>& cells) { impl_->write(cells, false); }
void Spreadsheet::totalsRow(const std::vector<SheetCell>& cells) { impl_->write(cells, true); }

void Spreadsheet::commit() {
    lxw_error closed = workbook_close(impl_->workbook);
    // workbook_close frees the workbook even when it reports an error, so the pointer is cleared
    // before anything can throw.
    impl_->workbook = nullptr;
    if (closed != LXW_NO_ERROR) {
        std::error_code ignored;
        std::filesystem::remove(impl_->temporary, ignored);
        throw StoreError("无法写入文件 " + impl_->destination.string() + "：" + lxw_strerror(closed));
    }
    moveIntoPlace(impl_->temporary, impl_->destination);
}

}  // namespace qinglan
