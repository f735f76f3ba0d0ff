// A table file: one SQLite database holding one table named as its schema,
// rows in insertion order. Every failure throws StoreError naming the file.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <sqlite3.h>

#include "store/schema.h"

namespace SQLite {
class Database;
}

namespace qinglan {

class RowBlock;

// How long opening or changing a table waits for another program's lock
// before it reports the table in use: 5 s. Tests that hold a lock on purpose
// shorten it; a table opened before keeps its own.
std::chrono::milliseconds tableBusyTimeout();
void setTableBusyTimeout(std::chrono::milliseconds timeout);

// An empty field is NULL: it reads as 0 or "". A number field holding text
// (only a damaged table has one) reads as 0 when the text is blank; any other
// text throws StoreError naming the file and the column.
using Value = std::variant<std::monostate, int64_t, double, std::string>;

class Row {
public:
    explicit Row(const Schema& schema) : schema_(&schema), values_(schema.fields.size()) {}

    const Schema& schema() const { return *schema_; }
    int64_t rowid = 0;  // position key in the file; 0 for a row not yet stored

    bool isEmpty(std::string_view field) const;
    int64_t integer(std::string_view field) const;
    double real(std::string_view field) const;
    std::string text(std::string_view field) const;
    // The same by the field's position, for readers that convert many rows.
    bool isEmpty(size_t index) const { return std::holds_alternative<std::monostate>(values_[index]); }
    int64_t integer(size_t index) const;
    double real(size_t index) const;
    std::string text(size_t index) const;
    const Value& value(size_t index) const { return values_[index]; }
    const Value& value(std::string_view field) const { return values_[schema_->at(field)]; }

    Row& set(std::string_view field, Value v);
    Row& set(size_t index, Value v);
    Row& clear(std::string_view field) { return set(field, std::monostate{}); }

private:
    friend class Table;
    friend class RowBlock;
    const Schema* schema_;
    std::vector<Value> values_;
    std::shared_ptr<const std::filesystem::path> file_;  // the table file the row was read from
};

// The first field of fixed kind (FieldDef::kind) holding a number beyond its
// range, as a message naming the column; none when every one makes sense.
std::optional<std::string> senselessField(const Row& row);

// One row of a visit read straight from the table file, for tables too big to
// turn into Rows: each field reads as the same field of a Row read from the file.
class RowView {
public:
    RowView(const Schema& schema, sqlite3_stmt* statement, const std::filesystem::path& file)
        : schema_(&schema), statement_(statement), file_(&file) {}

    // A field as stored, its SQLite type asked once: the value of that type
    // (the text while the row is visited), the others left 0.
    struct Cell {
        int type;
        int64_t integer = 0;
        double real = 0;
        std::string_view text;
    };

    const Schema& schema() const { return *schema_; }
    int64_t rowid() const;
    bool isEmpty(size_t index) const;
    bool holdsText(size_t index) const;
    int64_t integer(size_t index) const;  // as Row::integer
    double real(size_t index) const;      // as Row::real
    // The field's text while the row is visited; "" unless the field holds text.
    std::string_view storedText(size_t index) const;

    // Inline, so that a visit keeps the cell in registers rather than reading
    // back in one piece what was stored in two. The column's value is looked
    // up once for its type and its contents (safe while one thread uses the
    // library, store/table.cpp).
    Cell cell(size_t index) const {
        sqlite3_value* value = sqlite3_column_value(statement_, static_cast<int>(index + 1));
        Cell c{sqlite3_value_type(value), 0, 0, {}};
        switch (c.type) {
            case SQLITE_INTEGER: c.integer = sqlite3_value_int64(value); break;
            case SQLITE_FLOAT: c.real = sqlite3_value_double(value); break;
            case SQLITE_TEXT:
                c.text = {reinterpret_cast<const char*>(sqlite3_value_text(value)),
                          static_cast<size_t>(sqlite3_value_bytes(value))};
                break;
            case SQLITE_BLOB: refuseBinary(index);
            default: break;
        }
        return c;
    }
    // The cell of field `index` read as integer(index) and real(index) read it.
    int64_t integer(const Cell& cell, size_t index) const;
    double real(const Cell& cell, size_t index) const;

private:
    int storedType(size_t index) const;
    [[noreturn]] void refuseBinary(size_t index) const;
    const Schema* schema_;
    sqlite3_stmt* statement_;
    const std::filesystem::path* file_;
};

// A cell of `field` read from `file` as RowView::integer and RowView::real
// read it, wherever the cell was taken from the row.
int64_t integerOfCell(const RowView::Cell& cell, const FieldDef& field, const std::filesystem::path& file);
double realOfCell(const RowView::Cell& cell, const FieldDef& field, const std::filesystem::path& file);

class Table {
public:
    // Opens an existing table file; a missing file is an error, never created
    // here. The stored columns must hold every field of the schema: a field
    // added later is added, empty in every row; any other missing is an error.
    Table(const std::filesystem::path& file, const Schema& schema);
    ~Table();
    Table(Table&&) noexcept;
    Table& operator=(Table&&) = delete;

    // Creates a new table file with the empty table (replacing any file of that name).
    static void create(const std::filesystem::path& file, const Schema& schema);

    const Schema& schema() const { return schema_; }
    const std::filesystem::path& file() const { return file_; }

    std::vector<Row> rows() const;
    size_t rowCount() const;
    // The rows whose field equals `value`, in table order; uses the field's index when it has one.
    std::vector<Row> rowsWhere(std::string_view field, const Value& value) const;
    // The rows whose number field is stored between `low` and `high`, both
    // included, in table order; through the field's index when it has one.
    std::vector<Row> rowsBetween(std::string_view field, int64_t low, int64_t high) const;
    // The row of a rowid; none when no row has it.
    std::optional<Row> row(int64_t rowid) const;
    // The first row in table order; none in an empty table.
    std::optional<Row> firstRow() const;
    // Every value the field holds, once each, in ascending order.
    std::vector<Value> distinctValues(std::string_view field) const;
    // Visits every row in order without holding them all, for tables too big
    // to copy whole; the visitor may move values out of the row it is given.
    void forEachRow(const std::function<void(Row&)>& visit) const;
    // Visits every row in order as a RowView, valid only during the call.
    void forEachRowView(const std::function<void(const RowView&)>& visit) const;
    Row newRow() const { return Row(schema_); }

    // Each of these is one transaction. An appended row's rowid is returned.
    int64_t append(const Row& row);
    void appendAll(const std::vector<Row>& rows);
    void replaceAll(const std::vector<Row>& rows);
    // Replaces every row by the rows `produce` hands to its sink one at a
    // time, so that no list of them is held; one transaction.
    using RowSink = std::function<void(const Row&)>;
    void replaceAllFrom(const std::function<void(const RowSink&)>& produce);
    // The same from blocks of rows of this table's schema, in their order.
    void replaceAllByBlocks(const std::vector<RowBlock>& blocks);
    void update(const Row& row);  // by rowid
    void remove(int64_t rowid);
    void removeAll(const std::vector<int64_t>& rowids);
    // Sets one field of each listed row (by rowid), converted to the field's type.
    void updateField(std::string_view field, const std::vector<std::pair<int64_t, Value>>& changes);
    void clear();

    // Adds the schema's indexes that a table made by an older program lacks;
    // false, and nothing changed, when the file cannot be written.
    bool ensureIndexes();

    // Runs `work` inside one transaction: all of it is stored or none of it.
    // The transaction covers the tables attached to this one as well.
    void transaction(const std::function<void(Table&)>& work);

    // Opens another table file on this table's connection, so that one
    // transaction changes both files or neither. Not inside a transaction.
    Table attach(const std::filesystem::path& file, const Schema& schema);

private:
    Table(std::shared_ptr<SQLite::Database> db, const std::filesystem::path& file, const Schema& schema);
    void checkColumns();
    int64_t insert(const Row& row);
    void replaceWith(const std::function<void()>& fill);
    std::vector<Row> select(const std::string& where, const std::vector<Value>& bound) const;
    template <class F>
    auto guarded(F&& f) const -> decltype(f());

    std::filesystem::path file_;
    const Schema& schema_;
    std::shared_ptr<SQLite::Database> db_;  // shared with the tables attached to it
};

}  // namespace qinglan
