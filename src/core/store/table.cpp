/*
 * Reads and writes typed tables kept in SQLite files, over a connection that several tables share
 * once one is attached to another. Opening checks the stored columns against the schema, after
 * which SQL is generated from the schema's field order. Reads give either a Row, which owns values
 * converted to their field's type, or a RowView on the statement's current row; both convert alike
 * and refuse unusable numbers. Changes run inside transaction(), which joins one already open, so
 * larger operations are built from smaller ones and commit as a whole.
 */
#include "store/table.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <fmt/format.h>

#include "base/numbers.h"
#include "base/value_limits.h"
#include "store/row_block.h"
#include "store/store_error.h"

namespace qinglan {

namespace fs = std::filesystem;

namespace {

std::chrono::milliseconds busyTimeout{5000};

// SQLite is used by one thread only (no thread the core starts calls it,
// docs/architecture.md): it needs neither its mutexes nor its memory
// statistics, which cost a lock per allocation. Configured once,
// before the first connection initialises the library.
void configureSqliteOnce() {
    // The initialiser runs on the first call; later calls cost a check. The opening constructor
    // and create() both call it, since either may be the first to open a connection.
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)configured;
}

// A double-quoted name that matches no column would otherwise read as a text
// value: a renamed column must be an error, never a column of its own name.
void refuseQuotedStrings(sqlite3* db) {
    // The setting belongs to one connection, so it is repeated for each one opened. DML covers
    // queries and changes, DDL covers statements such as CREATE.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

const char* sqlType(FieldType t) {
    switch (t) {
        case FieldType::Integer: return "INTEGER";
        case FieldType::Real: return "REAL";
        case FieldType::Text: return "TEXT";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // that warns about unhandled enumerators points here when a type is added.
    return "";
}

// Identifiers come from the schemas compiled into the program, never from input.
std::string sqlName(std::string_view identifier) { return fmt::format("\"{}\"", identifier); }

// Names in schema order, so field i is item i whatever the order of the stored columns. The row
// queries put rowid in front, which moves field i to column i + 1.
std::string columnList(const Schema& schema) {
    std::string list;
    for (const auto& f : schema.fields) list += (list.empty() ? "" : ",") + sqlName(f.name);
    return list;
}

// The bounds lie just inside the int64_t range of about 9.223e18, so the cast that follows is
// defined; 9.21e18 is already refused. NaN fails both comparisons and so does not fit.
bool fitsInteger(double d) { return d > -9.2e18 && d < 9.2e18; }

// A stored real, as only a damaged table holds one, that no engine can use:
// NaN or an infinity, or too large for the integer it is read as.
[[noreturn]] void badCell(double d, const std::string& column, const fs::path* file) {
    // `file` is null for a row that was not read from a table; the message then names the column
    // alone.
    if (file) throw StoreError(fmt::format("表文件 {} 的 {} 列中的数值 {} 无效", file->string(), column, d));
    throw StoreError(fmt::format("{} 列中的数值 {} 无效", column, d));
}

// No program of ours stores bytes in a table: a BLOB is damage, never an empty field.
[[noreturn]] void binaryCell(const std::string& column, const fs::path& file) {
    throw StoreError(fmt::format("表文件 {} 的 {} 列中有二进制数据，不是数值或文字，文件已损坏", file.string(), column));
}

double cellReal(double d, const std::string& column, const fs::path* file) {
    if (!std::isfinite(d)) badCell(d, column, file);
    return d;
}

// A number of a field of fixed kind outside its range: damage when read,
// refused when written (the transaction then leaves the file as it was).
[[noreturn]] void senselessCell(double d, const FieldDef& field, const fs::path* file) {
    // Dereferences field.kind, so callers check first that the field has one.
    const std::string where = file ? fmt::format("表文件 {} 的 {} 列", file->string(), field.name) : field.name;
    throw StoreError(outOfLimitsMessage(where, d, *field.kind));
}

double sensibleReal(double d, const FieldDef& field, const fs::path* file) {
    if (field.kind && !withinLimits(*field.kind, d)) senselessCell(d, field, file);
    return d;
}

// Looks at numbers only: an empty value or a text has no range and passes. Called before the value
// is bound, so a refused row does not reach the table.
void checkWritten(const FieldDef& field, const Value& v, const fs::path& file) {
    if (!field.kind) return;
    if (auto d = std::get_if<double>(&v)) sensibleReal(*d, field, &file);
    else if (auto i = std::get_if<int64_t>(&v)) sensibleReal(static_cast<double>(*i), field, &file);
}

// Cuts toward zero: 3.9 becomes 3 and -3.9 becomes -3. The range is tested first because casting a
// double that does not fit is undefined.
int64_t cellInteger(double d, const std::string& column, const fs::path* file) {
    if (!fitsInteger(d)) badCell(d, column, file);
    return static_cast<int64_t>(d);
}

// Converts between the two number types and nothing else: in an Integer field 2.7 becomes 2, in a
// Real field 3 becomes 3.0. A text in a number field is kept as it is, for the reading side to
// parse or refuse.
Value coerce(Value v, FieldType type) {
    if (std::holds_alternative<std::monostate>(v)) return v;
    switch (type) {
        case FieldType::Integer:
            // A real too large for an integer stays a real, refused when read.
            if (auto d = std::get_if<double>(&v); d && fitsInteger(*d)) return static_cast<int64_t>(*d);
            return v;
        case FieldType::Real:
            if (auto i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
            return v;
        case FieldType::Text:
            return v;
    }
    return v;
}

// AC_Face and RoomNo give "AC_Face_RoomNo". Creating and dropping both take the name from here, so
// that replaceWith drops the very index it makes again.
std::string indexName(const Schema& schema, const std::string& field) { return sqlName(schema.name + "_" + field); }

// IF NOT EXISTS lets ensureIndexes run on a table that already has its indexes.
std::string createIndexSql(const Schema& schema, const std::string& field) {
    return fmt::format("CREATE INDEX IF NOT EXISTS {} ON {} ({})", indexName(schema, field), sqlName(schema.name),
                       sqlName(field));
}

// A number field holding text, as only a damaged table or a caller's own Row
// has one: blank reads as 0; any other text is no number.
double numberInCell(std::string_view text, const std::string& column, const fs::path* file) {
    if (auto n = cellNumber(text)) return *n;
    if (file) throw StoreError(fmt::format("表文件 {} 的 {} 列中的“{}”不是数值", file->string(), column, text));
    throw StoreError(fmt::format("{} 列中的“{}”不是数值", column, text));
}

// A text field read as a number: the number it starts with, else 0.
template <class Number>
Number leadingNumber(std::string_view text) {
    // from_chars takes no leading plus, hence the strip. It leaves `value` untouched when no
    // number starts the text or the number overflows, so both give 0. "12.5mm" gives 12.5 as a
    // double and 12 as an integer.
    auto s = trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    Number value{};
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

// The field's type decides how strict the reading is: "3a" gives 3 in a Text field and is an error
// in a number field. A number field's text is parsed as a double even when an integer is wanted,
// then cut by cellInteger.
template <class Number>
Number numberOfText(std::string_view text, const FieldDef& field, const fs::path* file) {
    if (field.type == FieldType::Text) return leadingNumber<Number>(text);
    const double n = numberInCell(text, field.name, file);
    if constexpr (std::is_same_v<Number, int64_t>) return cellInteger(n, field.name, file);
    else return cellReal(n, field.name, file);
}

}  // namespace

std::chrono::milliseconds tableBusyTimeout() { return busyTimeout; }

// Applies to connections opened afterwards; one already open keeps the timeout it was opened with,
// and a table attached to it shares that.
void setTableBusyTimeout(std::chrono::milliseconds timeout) { busyTimeout = timeout; }

// True for a value that is absent, not for a text of length 0. It is the way to tell an empty
// number from a stored 0, as integer() and real() give 0 for both.
bool Row::isEmpty(std::string_view field) const { return std::holds_alternative<std::monostate>(value(field)); }

// Looks the name up on each call and throws std::logic_error for an unknown one; in a loop over
// rows, take the index once and use the overload below.
int64_t Row::integer(std::string_view field) const { return integer(schema_->at(field)); }

double Row::real(std::string_view field) const { return real(schema_->at(field)); }

// The index is not checked against the number of fields. A real is cut toward zero, so 2.9 in a
// Real field reads as 2.
int64_t Row::integer(size_t index) const {
    const Value& v = values_[index];
    const std::string& field = schema_->fields[index].name;
    if (auto i = std::get_if<int64_t>(&v)) return *i;
    if (auto d = std::get_if<double>(&v)) return cellInteger(*d, field, file_.get());
    if (auto s = std::get_if<std::string>(&v)) return numberOfText<int64_t>(*s, schema_->fields[index], file_.get());
    return 0;
}

double Row::real(size_t index) const {
    const Value& v = values_[index];
    const std::string& field = schema_->fields[index].name;
    if (auto d = std::get_if<double>(&v)) {
        // coerce() has turned reals that fit into integers, so a real still found in an Integer
        // field is one too large, and cellInteger throws for it.
        if (schema_->fields[index].type == FieldType::Integer)
            return static_cast<double>(cellInteger(*d, field, file_.get()));
        const double finite = cellReal(*d, field, file_.get());
        // The range of the field's kind is applied here only to a row that came from a file. A row
        // put together by a caller can be read back with a value out of range; such a value is
        // stopped by checkWritten, or found beforehand by senselessField.
        return file_ ? sensibleReal(finite, schema_->fields[index], file_.get()) : finite;
    }
    if (auto i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto s = std::get_if<std::string>(&v)) return numberOfText<double>(*s, schema_->fields[index], file_.get());
    return 0;
}

std::string Row::text(std::string_view field) const { return text(schema_->at(field)); }

std::string Row::text(size_t index) const {
    const Value& v = values_[index];
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    // The default format gives the shortest digits that read back as the same double, so 0.1 is
    // "0.1" and not a long tail of digits.
    if (auto d = std::get_if<double>(&v)) return fmt::format("{}", *d);
    return "";
}

// The same range test as on writing, but returned as a message instead of thrown, so a caller can
// ask before it writes. Reports the first offending field in schema order.
std::optional<std::string> senselessField(const Row& row) {
    const auto& fields = row.schema().fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!fields[i].kind) continue;
        const Value& v = row.value(i);
        double d = 0;
        if (auto real = std::get_if<double>(&v)) d = *real;
        else if (auto whole = std::get_if<int64_t>(&v)) d = static_cast<double>(*whole);
        else continue;
        if (!withinLimits(*fields[i].kind, d)) return outOfLimitsMessage(fields[i].name, d, *fields[i].kind);
    }
    return std::nullopt;
}

Row& Row::set(std::string_view field, Value v) { return set(schema_->at(field), std::move(v)); }

// Values are converted here, on the way in, so the readers above can rely on what coerce() leaves:
// a number of the field's type, or one of the exceptions they test for. Returns the row so that
// calls can be chained.
Row& Row::set(size_t index, Value v) {
    values_[index] = coerce(std::move(v), schema_->fields[index].type);
    return *this;
}

// Catches SQLite's exceptions only: a StoreError thrown inside `f` passes unchanged, so guarded
// calls may nest and the innermost one names its file.
template <class F>
auto Table::guarded(F&& f) const -> decltype(f()) {
    try {
        return f();
    } catch (const SQLite::Exception& e) {
        if (e.getErrorCode() == SQLITE_BUSY || e.getErrorCode() == SQLITE_LOCKED)
            throw StoreError(fmt::format("表文件 {} 正被其他程序使用，请关闭该程序后再试。", file_.string()));
        throw StoreError(fmt::format("表文件 {} 出错：{}", file_.string(), e.what()));
    }
}

Table::Table(const fs::path& file, const Schema& schema) : file_(file), schema_(schema) {
    configureSqliteOnce();
    // Tested before opening so that an absent file gets a message of its own; without OPEN_CREATE
    // SQLite would give a general failure to open.
    if (!fs::exists(file)) throw StoreError(fmt::format("表文件 {} 不存在", file.string()));
    guarded([&] {
        // Held by a shared_ptr because attach() hands the same connection to further tables.
        db_ = std::make_shared<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE, static_cast<int>(busyTimeout.count()));
        refuseQuotedStrings(db_->getHandle());
        // The name is compared as text, case included, so the stored table must be spelled as in
        // the schema, unlike its columns.
        SQLite::Statement probe(*db_, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?");
        probe.bind(1, schema.name);
        probe.executeStep();
        if (probe.getColumn(0).getInt() == 0)
            throw StoreError(fmt::format("表文件 {} 中没有表 {}", file.string(), schema.name));
        checkColumns();
        return 0;
    });
}

// Makes the stored table fit the schema or throws. Stored columns the schema does not know are
// ignored, which is harmless because later statements name the columns they use.
void Table::checkColumns() {
    std::vector<std::string> stored;
    // Column 1 of the result of table_info is the column's name.
    SQLite::Statement columns(*db_, fmt::format("PRAGMA table_info({})", sqlName(schema_.name)));
    while (columns.executeStep()) stored.push_back(columns.getColumn(1).getString());
    for (const auto& f : schema_.fields) {
        bool present = false;
        for (const auto& name : stored) present = present || sqlite3_stricmp(name.c_str(), f.name.c_str()) == 0;
        if (present) continue;
        if (!f.addedLater) throw StoreError(fmt::format("表 {} 缺少字段 {}", file_.string(), f.name));
        // SQLite gives a column added without a default NULL in existing rows, which reads back as
        // empty.
        db_->exec(fmt::format("ALTER TABLE {} ADD COLUMN {} {}", sqlName(schema_.name), sqlName(f.name),
                              sqlType(f.type)));
    }
}

// Takes over a connection that is already open and checks nothing; attach() does the checks
// afterwards. The connection closes when the last table holding it is gone.
Table::Table(std::shared_ptr<SQLite::Database> db, const fs::path& file, const Schema& schema)
    : file_(file), schema_(schema), db_(std::move(db)) {}

// The attached table is found by its unqualified name: a connection's tables
// all have different names, which attach() makes sure of.
Table Table::attach(const fs::path& file, const Schema& schema) {
    if (schema.name == schema_.name) throw std::logic_error("a table file is attached to a table of its own name");
    // SQLite refuses ATTACH inside a transaction, so tables that are to change together must be
    // attached before the transaction starts. Autocommit is off exactly while one is open.
    if (!sqlite3_get_autocommit(db_->getHandle())) throw std::logic_error("a table file is attached in a transaction");
    if (!fs::exists(file)) throw StoreError(fmt::format("表文件 {} 不存在", file.string()));
    Table attached(db_, file, schema);
    attached.guarded([&] {
        // The attached file is known to the connection by its table's name. Attaching a second
        // file under the same name fails in SQLite and comes out as a StoreError.
        const std::string alias = sqlName(schema.name);
        SQLite::Statement a(*db_, fmt::format("ATTACH DATABASE ? AS {}", alias));
        a.bind(1, file.string());
        a.exec();
        // Qualified with the alias, because a bare sqlite_master is the one of the connection's
        // main file.
        SQLite::Statement probe(*db_, fmt::format("SELECT count(*) FROM {}.sqlite_master WHERE type='table' AND name=?",
                                                  alias));
        probe.bind(1, schema.name);
        probe.executeStep();
        if (probe.getColumn(0).getInt() == 0)
            throw StoreError(fmt::format("表文件 {} 中没有表 {}", file.string(), schema.name));
        attached.checkColumns();
        return 0;
    });
    return attached;
}

Table::~Table() = default;
Table::Table(Table&&) noexcept = default;

void Table::create(const fs::path& file, const Schema& schema) {
    configureSqliteOnce();
    std::error_code ignored;
    // An absent file is the normal case, so the result is ignored. If an old file cannot be
    // removed, a table of the same name in it makes CREATE TABLE fail below.
    fs::remove(file, ignored);
    try {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, static_cast<int>(busyTimeout.count()));
        refuseQuotedStrings(db.getHandle());
        std::string columns;
        for (const auto& f : schema.fields)
            columns += (columns.empty() ? "" : ", ") + sqlName(f.name) + " " + sqlType(f.type);
        db.exec(fmt::format("CREATE TABLE {} ({})", sqlName(schema.name), columns));
        for (const auto& field : indexedFields(schema)) db.exec(createIndexSql(schema, field));
    } catch (const SQLite::Exception& e) {
        throw StoreError(fmt::format("无法创建表文件 {}：{}", file.string(), e.what()));
    }
}

std::vector<Row> Table::rows() const {
    std::vector<Row> out;
    // Moving is allowed because forEachRow builds a fresh Row for each step and does not use it
    // after the visit.
    forEachRow([&](Row& row) { out.push_back(std::move(row)); });
    return out;
}

namespace {

// Column 0 is the rowid; field i is column i + 1.
Row readRow(const Schema& schema, SQLite::Statement& q, const fs::path& file) {
    // Goes through Row::set, so stored numbers are converted to the field's type here. NULL falls
    // to the default branch and leaves the field as the new row had it. The caller adds file_.
    Row row(schema);
    row.rowid = q.getColumn(0).getInt64();
    for (size_t i = 0; i < schema.fields.size(); ++i) {
        auto c = q.getColumn(static_cast<int>(i + 1));
        switch (c.getType()) {
            case SQLITE_INTEGER: row.set(i, c.getInt64()); break;
            case SQLITE_FLOAT: row.set(i, c.getDouble()); break;
            case SQLITE_TEXT: row.set(i, c.getString()); break;
            case SQLITE_BLOB: binaryCell(schema.fields[i].name, file);
            default: break;
        }
    }
    return row;
}

// Gives the value in the type it is stored in, with no conversion to the field's type, unlike
// readRow.
Value readValue(SQLite::Column c, const std::string& column, const fs::path& file) {
    switch (c.getType()) {
        case SQLITE_INTEGER: return c.getInt64();
        case SQLITE_FLOAT: return c.getDouble();
        case SQLITE_TEXT: return c.getString();
        case SQLITE_BLOB: binaryCell(column, file);
        default: return std::monostate{};
    }
}

// SQLite counts parameters from 1. The bind call without a value binds NULL, which stands for an
// empty field.
void bindValue(SQLite::Statement& s, int index, const Value& v) {
    if (auto i = std::get_if<int64_t>(&v)) s.bind(index, *i);
    else if (auto d = std::get_if<double>(&v)) s.bind(index, *d);
    else if (auto t = std::get_if<std::string>(&v)) s.bind(index, *t);
    else s.bind(index);
}

// The same without SQLite's copy of a text, for a value that outlives the
// statement's step: a bulk insert binds a million texts.
void bindValueInPlace(SQLite::Statement& s, int index, const Value& v) {
    if (auto t = std::get_if<std::string>(&v)) s.bindNoCopy(index, *t);
    else bindValue(s, index, v);
}

}  // namespace

void Table::forEachRow(const std::function<void(Row&)>& visit) const {
    guarded([&] {
        SQLite::Statement q(*db_, fmt::format("SELECT rowid, {} FROM {} ORDER BY rowid", columnList(schema_),
                                              sqlName(schema_.name)));
        // One path shared by the rows of this read, not a copy in each. It lets a row name its
        // file in an error even after the table object is gone.
        const auto file = std::make_shared<const fs::path>(file_);
        while (q.executeStep()) {
            Row row = readRow(schema_, q, file_);
            row.file_ = file;
            visit(row);
        }
        return 0;
    });
}

// `where` becomes part of the SQL text, so callers build it from schema names and pass values
// through `bound`, whose item i fills parameter i + 1.
std::vector<Row> Table::select(const std::string& where, const std::vector<Value>& bound) const {
    return guarded([&] {
        SQLite::Statement q(*db_, fmt::format("SELECT rowid, {} FROM {} {} ORDER BY rowid", columnList(schema_),
                                              sqlName(schema_.name), where));
        for (size_t i = 0; i < bound.size(); ++i) bindValue(q, static_cast<int>(i + 1), bound[i]);
        const auto file = std::make_shared<const fs::path>(file_);
        std::vector<Row> out;
        while (q.executeStep()) {
            out.push_back(readRow(schema_, q, file_));
            out.back().file_ = file;
        }
        return out;
    });
}

std::vector<Row> Table::rowsWhere(std::string_view field, const Value& value) const {
    // The name given is replaced by the schema's own spelling, and an unknown one throws before
    // any SQL is made. An empty `value` finds no rows, not even empty ones, since in SQL nothing
    // equals NULL.
    return select(fmt::format("WHERE {}=?", sqlName(schema_.fields[schema_.at(field)].name)), {value});
}

// Both ends are included: 5 and 7 give 5, 6 and 7. With low above high the result is empty.
std::vector<Row> Table::rowsBetween(std::string_view field, int64_t low, int64_t high) const {
    return select(fmt::format("WHERE {} BETWEEN ? AND ?", sqlName(schema_.fields[schema_.at(field)].name)),
                  {Value{low}, Value{high}});
}

std::optional<Row> Table::row(int64_t rowid) const {
    const Value key = rowid;
    auto found = select("WHERE rowid=?", {key});
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::optional<Row> Table::firstRow() const {
    // In an empty table min(rowid) is NULL and matches nothing, hence nullopt. A LIMIT could not
    // be used instead, because select() adds its ORDER BY after this text.
    auto found = select(fmt::format("WHERE rowid=(SELECT min(rowid) FROM {})", sqlName(schema_.name)), {});
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::vector<Value> Table::distinctValues(std::string_view field) const {
    const std::string name = sqlName(schema_.fields[schema_.at(field)].name);
    return guarded([&] {
        // SQLite sorts NULL first, then numbers, then texts, so empty fields show up as one empty
        // value at the front.
        SQLite::Statement q(*db_, fmt::format("SELECT DISTINCT {0} FROM {1} ORDER BY {0}", name, sqlName(schema_.name)));
        std::vector<Value> out;
        while (q.executeStep()) out.push_back(readValue(q.getColumn(0), schema_.fields[schema_.at(field)].name, file_));
        return out;
    });
}

// Returns false instead of throwing: the indexes only speed up reading, so a file that cannot take
// one now still gives the same rows.
bool Table::ensureIndexes() {
    try {
        for (const auto& field : indexedFields(schema_)) db_->exec(createIndexSql(schema_, field));
        return true;
    } catch (const SQLite::Exception&) {
        return false;
    }
}

// Column 0 of the visit is the rowid; field i is column i + 1.
int RowView::storedType(size_t index) const {
    // Asks the statement for its current row, so a view is good only during the visit it is passed
    // to; the next step puts another row behind it.
    const int type = sqlite3_column_type(statement_, static_cast<int>(index + 1));
    if (type == SQLITE_BLOB) binaryCell(schema_->fields[index].name, *file_);
    return type;
}

int64_t RowView::rowid() const { return sqlite3_column_int64(statement_, 0); }

bool RowView::isEmpty(size_t index) const {
    const int type = storedType(index);
    return type != SQLITE_INTEGER && type != SQLITE_FLOAT && type != SQLITE_TEXT;
}

bool RowView::holdsText(size_t index) const { return storedType(index) == SQLITE_TEXT; }

void RowView::refuseBinary(size_t index) const { binaryCell(schema_->fields[index].name, *file_); }

// A Row converts a stored number to its field's type when it is set; the
// conversions here follow it so that both read the same value.
int64_t integerOfCell(const RowView::Cell& c, const FieldDef& field, const fs::path& file) {
    switch (c.type) {
        case SQLITE_INTEGER:
            // Goes through double as a Row does, where coerce() stores an integer of a Real field
            // as a double. The difference shows above 2^53: 9007199254740993 reads as
            // 9007199254740992 both ways.
            if (field.type == FieldType::Real) return static_cast<int64_t>(static_cast<double>(c.integer));
            return c.integer;
        case SQLITE_FLOAT: return cellInteger(c.real, field.name, &file);
        case SQLITE_TEXT: return numberOfText<int64_t>(c.text, field, &file);
        default: return 0;
    }
}

double realOfCell(const RowView::Cell& c, const FieldDef& field, const fs::path& file) {
    switch (c.type) {
        case SQLITE_INTEGER: return static_cast<double>(c.integer);
        case SQLITE_FLOAT:
            // Cut to a whole number as coerce() would do: 2.7 stored in an Integer field reads as
            // 2.0 here and in a Row.
            if (field.type == FieldType::Integer) return static_cast<double>(cellInteger(c.real, field.name, &file));
            return sensibleReal(cellReal(c.real, field.name, &file), field, &file);
        case SQLITE_TEXT: return numberOfText<double>(c.text, field, &file);
        default: return 0;
    }
}

int64_t RowView::integer(const Cell& c, size_t index) const { return integerOfCell(c, schema_->fields[index], *file_); }

double RowView::real(const Cell& c, size_t index) const { return realOfCell(c, schema_->fields[index], *file_); }

int64_t RowView::integer(size_t index) const { return integer(cell(index), index); }

double RowView::real(size_t index) const { return real(cell(index), index); }

// Copy the text to keep it past the visit.
std::string_view RowView::storedText(size_t index) const { return cell(index).text; }

size_t Table::rowCount() const {
    SQLite::Statement count(*db_, fmt::format("SELECT count(*) FROM {}", sqlName(schema_.name)));
    count.executeStep();
    return static_cast<size_t>(count.getColumn(0).getInt64());
}

// Works on SQLite's C interface and builds no Row, so that a large table is read without a set of
// values per row. That interface reports by return code, hence the checks here in place of
// guarded().
void Table::forEachRowView(const std::function<void(const RowView&)>& visit) const {
    const std::string sql =
        fmt::format("SELECT rowid, {} FROM {} ORDER BY rowid", columnList(schema_), sqlName(schema_.name));
    sqlite3* db = db_->getHandle();
    // sqlite3_errmsg describes the latest call on the connection, so this must run before anything
    // else uses it.
    auto failed = [&] { return StoreError(fmt::format("表文件 {} 出错：{}", file_.string(), sqlite3_errmsg(db))); };
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) throw failed();
    // Finalizes the statement on the way out, also when `visit` throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    const RowView row(schema_, prepared, file_);
    int step;
    while ((step = sqlite3_step(prepared)) == SQLITE_ROW) visit(row);
    // SQLITE_DONE is the one regular end. Without this test a read broken off by an error would
    // look like a shorter table.
    if (step != SQLITE_DONE) throw failed();
}

// Ignores row.rowid and returns the number SQLite gives the new row. The row must have this
// table's field order, since values are taken by index.
int64_t Table::insert(const Row& row) {
    std::string marks;
    for (size_t i = 0; i < schema_.fields.size(); ++i) marks += i ? ",?" : "?";
    SQLite::Statement s(*db_, fmt::format("INSERT INTO {} ({}) VALUES ({})", sqlName(schema_.name),
                                          columnList(schema_), marks));
    for (size_t i = 0; i < schema_.fields.size(); ++i) {
        checkWritten(schema_.fields[i], row.value(i), file_);
        bindValue(s, static_cast<int>(i + 1), row.value(i));
    }
    s.exec();
    return db_->getLastInsertRowid();
}

// Inside an open transaction of the connection (this table's or one attached
// to it) the work joins it.
void Table::transaction(const std::function<void(Table&)>& work) {
    if (!sqlite3_get_autocommit(db_->getHandle())) {
        // Joined work neither commits nor rolls back. An exception that reaches the outer
        // transaction undoes the whole of it, not just this part.
        work(*this);
        return;
    }
    guarded([&] {
        // Exclusive from the start: a table another program is using stops the
        // work before anything of it is done, not half-way.
        SQLite::Transaction t(*db_, SQLite::TransactionBehavior::EXCLUSIVE);
        // If this throws, commit() is not reached and the transaction's destructor rolls back
        // before guarded() turns the exception into a StoreError.
        work(*this);
        t.commit();
        return 0;
    });
}

int64_t Table::append(const Row& row) {
    int64_t rowid = 0;
    transaction([&](Table&) { rowid = insert(row); });
    return rowid;
}

namespace {

// Rows inserted through one prepared statement.
class Inserter {
public:
    // Keeps references to the schema and path and a statement on the connection, so it is made
    // inside the operation that uses it and must not outlive the table.
    Inserter(SQLite::Database& db, const Schema& schema, const fs::path& file)
        : schema_(schema), file_(file), statement_(db, fmt::format("INSERT INTO {} ({}) VALUES ({})", sqlName(schema.name),
                                                      columnList(schema), marks(schema.fields.size()))) {}
    void insert(const Row& row) {
        for (size_t i = 0; i < schema_.fields.size(); ++i) {
            checkWritten(schema_.fields[i], row.value(i), file_);
            bindValueInPlace(statement_, static_cast<int>(i + 1), row.value(i));
        }
        statement_.exec();
        // SQLite takes new bindings only after a reset. A reset keeps the old bindings, which is
        // why empty fields are bound as NULL explicitly and not skipped.
        statement_.reset();
    }
    // Row i of a block, its cells bound as they are held.
    void insert(const RowBlock& rows, size_t i) {
        // Cells are matched to columns by position alone; the block must have been built with the
        // fields of this table in the same order.
        const RowBlock::Cell* cells = rows.row(i);
        for (size_t f = 0; f < schema_.fields.size(); ++f) {
            const RowBlock::Cell& c = cells[f];
            const int column = static_cast<int>(f + 1);
            switch (c.type) {
                case RowBlock::Cell::Empty: statement_.bind(column); break;
                case RowBlock::Cell::Integer:
                    checkWritten(schema_.fields[f], c.integer, file_);
                    statement_.bind(column, c.integer);
                    break;
                case RowBlock::Cell::Real:
                    checkWritten(schema_.fields[f], c.real, file_);
                    statement_.bind(column, c.real);
                    break;
                // The text stays in the block's pool, so the block must live unchanged until the
                // statement has run.
                case RowBlock::Cell::Text: statement_.bindNoCopy(column, rows.text(c)); break;
            }
        }
        statement_.exec();
        statement_.reset();
    }

private:
    // marks(3) gives "?,?,?".
    static std::string marks(size_t count) {
        std::string m;
        for (size_t i = 0; i < count; ++i) m += i ? ",?" : "?";
        return m;
    }
    const Schema& schema_;
    const fs::path& file_;
    SQLite::Statement statement_;
};

}  // namespace

void Table::appendAll(const std::vector<Row>& rows) {
    // One transaction for the whole list: a row that is refused undoes the rows inserted before
    // it.
    transaction([&](Table&) {
        Inserter inserter(*db_, schema_, file_);
        for (const auto& row : rows) inserter.insert(row);
    });
}

// A table replaced whole has its indexes made anew once it is filled: sorting
// the keys once costs less than keeping the index in order row by row.
void Table::replaceWith(const std::function<void()>& fill) {
    // Deleting, dropping, filling and indexing share one transaction. SQLite rolls back schema
    // changes too, so if `fill` throws the old rows and indexes are still there.
    transaction([&](Table&) {
        db_->exec(fmt::format("DELETE FROM {}", sqlName(schema_.name)));
        for (const auto& field : indexedFields(schema_))
            db_->exec(fmt::format("DROP INDEX IF EXISTS {}", indexName(schema_, field)));
        fill();
        for (const auto& field : indexedFields(schema_)) db_->exec(createIndexSql(schema_, field));
    });
}

void Table::replaceAll(const std::vector<Row>& rows) {
    // The transaction that appendAll asks for joins the one replaceWith has open.
    replaceWith([&] { appendAll(rows); });
}

void Table::replaceAllFrom(const std::function<void(const RowSink&)>& produce) {
    replaceWith([&] {
        Inserter inserter(*db_, schema_, file_);
        // Each row is written before the sink returns, so the producer may reuse one Row for the
        // next. The sink refers to the local inserter and must not be kept after `produce` ends.
        produce([&inserter](const Row& row) { inserter.insert(row); });
    });
}

void Table::replaceAllByBlocks(const std::vector<RowBlock>& blocks) {
    replaceWith([&] {
        Inserter inserter(*db_, schema_, file_);
        for (const RowBlock& rows : blocks)
            for (size_t i = 0; i < rows.size(); ++i) inserter.insert(rows, i);
    });
}

// Writes every field of the row, changed or not. A rowid that is not in the table changes nothing
// and raises no error.
void Table::update(const Row& row) {
    transaction([&](Table&) {
        std::string sets;
        for (const auto& f : schema_.fields) sets += (sets.empty() ? "" : ",") + sqlName(f.name) + "=?";
        SQLite::Statement s(*db_, fmt::format("UPDATE {} SET {} WHERE rowid=?", sqlName(schema_.name), sets));
        size_t n = schema_.fields.size();
        for (size_t i = 0; i < n; ++i) {
            checkWritten(schema_.fields[i], row.value(i), file_);
            bindValue(s, static_cast<int>(i + 1), row.value(i));
        }
        // The rowid is the parameter after the fields: with 3 fields the values are 1 to 3 and the
        // rowid is 4.
        s.bind(static_cast<int>(n + 1), row.rowid);
        s.exec();
    });
}

void Table::remove(int64_t rowid) {
    transaction([&](Table&) {
        SQLite::Statement s(*db_, fmt::format("DELETE FROM {} WHERE rowid=?", sqlName(schema_.name)));
        s.bind(1, rowid);
        s.exec();
    });
}

void Table::clear() {
    transaction([&](Table&) { db_->exec(fmt::format("DELETE FROM {}", sqlName(schema_.name))); });
}

// Sets one field in many rows, given as pairs of rowid and new value, and leaves the other fields
// alone. The name is resolved before the transaction, so an unknown one does not lock the file.
void Table::updateField(std::string_view field, const std::vector<std::pair<int64_t, Value>>& changes) {
    const size_t index = schema_.at(field);
    transaction([&](Table&) {
        SQLite::Statement s(*db_, fmt::format("UPDATE {} SET {}=? WHERE rowid=?", sqlName(schema_.name),
                                              sqlName(schema_.fields[index].name)));
        for (const auto& [rowid, value] : changes) {
            checkWritten(schema_.fields[index], value, file_);
            // Converted here because these values do not pass through Row::set. The result is a
            // temporary that is gone before exec(), so it needs the binding that copies a text.
            bindValue(s, 1, coerce(value, schema_.fields[index].type));
            s.bind(2, rowid);
            s.exec();
            s.reset();
        }
    });
}

// One statement serves the whole list in one transaction, so either the list is deleted or nothing
// is. A rowid that is absent or listed twice has no further effect.
void Table::removeAll(const std::vector<int64_t>& rowids) {
    transaction([&](Table&) {
        SQLite::Statement s(*db_, fmt::format("DELETE FROM {} WHERE rowid=?", sqlName(schema_.name)));
        for (int64_t rowid : rowids) {
            s.bind(1, rowid);
            s.exec();
            s.reset();
        }
    });
}

}  // namespace qinglan
