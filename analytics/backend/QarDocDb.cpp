/*
 * Keeps JSON documents in SQLite tables by integer key and hands out persistent counter values.
 * Tables are declared first, then Open creates what is missing; after that a data call takes the
 * mutex, prepares one statement, binds its values and steps it. The helpers turn SQLite's error
 * codes into StoreError, except a constraint violation, which goes back to the caller as an
 * answer. The connection pointer doubles as the open flag: null means closed.
 */
#include "analytics/backend/QarDocDb.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>

namespace Analytics::Backend {

namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK)
        throw StoreError(fmt::format("[QarDocDb] Can't prepare a statement: {}", sqlite3_errmsg(db)));
    return Statement(raw);
}

// Indexes start at 1, as in ?1. SQLITE_TRANSIENT makes SQLite copy the text, so the value need not
// outlive the call; SelectWhere binds a temporary string this way.
void Bind(sqlite3* db, sqlite3_stmt* statement, int index, const QarDocDb::FieldValue& value) {
    int code = SQLITE_OK;
    if (const auto* number = std::get_if<std::int64_t>(&value)) code = sqlite3_bind_int64(statement, index, *number);
    else {
        const auto& text = std::get<std::string>(value);
        code = sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (code != SQLITE_OK) throw StoreError(fmt::format("[QarDocDb] Can't bind a value: {}", sqlite3_errmsg(db)));
}

// SQLITE_CONSTRAINT is returned, not thrown, so that Insert can answer false for a key already in
// the table.
int Step(sqlite3* db, sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE && code != SQLITE_CONSTRAINT)
        throw StoreError(fmt::format("[QarDocDb] A statement failed: {}", sqlite3_errmsg(db)));
    return code;
}

std::vector<StoredRecord> Rows(sqlite3* db, sqlite3_stmt* statement) {
    std::vector<StoredRecord> records;
    while (Step(db, statement) == SQLITE_ROW) {
        StoredRecord record;
        record.Id = sqlite3_column_int64(statement, 0);
        // SQLite's text pointer is good only until the next step, hence the copy; the byte count
        // keeps a document whole even with a zero byte in it.
        if (const auto* text = sqlite3_column_text(statement, 1))
            record.Document.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(statement, 1)));
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

QarDocDb::QarDocDb(std::filesystem::path root, int number) : file_(std::move(root) / fmt::format("qar-{}.db", number)) {}

QarDocDb::~QarDocDb() { Close(); }

void QarDocDb::DeclareTable(EntityType table) {
    std::lock_guard lock(mutex_);
    if (db_) throw StoreError("[QarDocDb] Tables are declared before the database is opened");
    declared_.insert(table);
}

void QarDocDb::Open() {
    std::lock_guard lock(mutex_);
    if (db_) return;
    // A failure here is not reported by itself: without the folder, the open below fails and
    // throws.
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    sqlite3* db = nullptr;
    // SQLITE_OPEN_NOMUTEX turns off SQLite's own lock on the connection, so mutex_ alone keeps two
    // threads from using it at once.
    const int code = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        const std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        sqlite3_close(db);
        throw StoreError(fmt::format("[QarDocDb] Can't open {}: {}", file_.string(), reason));
    }
    // Set before the set-up because Execute works on db_; the catch block clears it again, so a
    // failed set-up leaves the store closed and Open can be tried once more.
    db_ = db;
    try {
        sqlite3_busy_timeout(db_, 2000);
        // Each write is durable once its statement returns; the log keeps a write cheap.
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=NORMAL");
        Execute("CREATE TABLE IF NOT EXISTS \"Counters\" (Number INTEGER PRIMARY KEY, Value INTEGER NOT NULL)");
        for (const EntityType table : declared_)
            Execute(fmt::format("CREATE TABLE IF NOT EXISTS \"{}\" (Id INTEGER PRIMARY KEY, Document TEXT NOT NULL)",
                                ToString(table))
                        .c_str());
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

void QarDocDb::Close() noexcept {
    std::lock_guard lock(mutex_);
    if (!db_) return;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool QarDocDb::IsOpen() const {
    std::lock_guard lock(mutex_);
    return db_ != nullptr;
}

// The caller must hold mutex_, which is not recursive. This runs while Prepare's arguments are
// built, so a closed store throws before its null pointer reaches SQLite.
std::string QarDocDb::Table(EntityType table) const {
    if (!db_) throw StoreError("[QarDocDb] The store is closed");
    if (!declared_.contains(table)) throw StoreError(fmt::format("[QarDocDb] The table {} is not declared", ToString(table)));
    return fmt::format("\"{}\"", ToString(table));
}

void QarDocDb::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string reason = error ? error : "unknown error";
        sqlite3_free(error);
        throw StoreError(fmt::format("[QarDocDb] {}", reason));
    }
}

bool QarDocDb::Insert(EntityType table, const StoredRecord& record) {
    std::lock_guard lock(mutex_);
    // Declared after the lock, so the statement is finalized while the mutex is still held.
    const auto statement = Prepare(db_, fmt::format("INSERT INTO {} (Id, Document) VALUES (?1, ?2)", Table(table)));
    Bind(db_, statement.get(), 1, record.Id);
    Bind(db_, statement.get(), 2, record.Document);
    return Step(db_, statement.get()) == SQLITE_DONE;
}

bool QarDocDb::Update(EntityType table, const StoredRecord& record) {
    std::lock_guard lock(mutex_);
    const auto statement = Prepare(db_, fmt::format("UPDATE {} SET Document = ?2 WHERE Id = ?1", Table(table)));
    Bind(db_, statement.get(), 1, record.Id);
    Bind(db_, statement.get(), 2, record.Document);
    // An UPDATE that matches no row also ends in SQLITE_DONE; only the change count tells the two
    // apart.
    return Step(db_, statement.get()) == SQLITE_DONE && sqlite3_changes(db_) == 1;
}

void QarDocDb::Delete(EntityType table, std::int64_t id) {
    std::lock_guard lock(mutex_);
    const auto statement = Prepare(db_, fmt::format("DELETE FROM {} WHERE Id = ?1", Table(table)));
    Bind(db_, statement.get(), 1, id);
    Step(db_, statement.get());
}

std::vector<StoredRecord> QarDocDb::SelectAll(EntityType table) {
    std::lock_guard lock(mutex_);
    const auto statement = Prepare(db_, fmt::format("SELECT Id, Document FROM {} ORDER BY Id", Table(table)));
    return Rows(db_, statement.get());
}

// The field name becomes a quoted JSON path: count gives $."count", so a dot or space in a name is
// not read as path syntax. json_valid passes over a document that is not JSON, on which
// json_extract would raise an error. Types must agree: the number 5 does not match the text "5".
std::vector<StoredRecord> QarDocDb::SelectWhere(EntityType table, const std::string& field, const FieldValue& value) {
    std::lock_guard lock(mutex_);
    const auto statement = Prepare(
        db_, fmt::format("SELECT Id, Document FROM {} WHERE json_valid(Document) AND json_extract(Document, ?1) = ?2 ORDER BY Id",
                         Table(table)));
    Bind(db_, statement.get(), 1, std::string("$.\"") + field + "\"");
    Bind(db_, statement.get(), 2, value);
    return Rows(db_, statement.get());
}

// The first call for a counter inserts 1; later ones hit the conflict branch and add 1, giving 1,
// 2, 3. db_ is tested here because this method does not go through Table, which does it for the
// others.
std::int64_t QarDocDb::NextId(int counter) {
    std::lock_guard lock(mutex_);
    if (!db_) throw StoreError("[QarDocDb] The store is closed");
    const auto statement = Prepare(db_,
                                   "INSERT INTO \"Counters\" (Number, Value) VALUES (?1, 1) "
                                   "ON CONFLICT(Number) DO UPDATE SET Value = Value + 1 RETURNING Value");
    Bind(db_, statement.get(), 1, static_cast<std::int64_t>(counter));
    if (Step(db_, statement.get()) != SQLITE_ROW) throw StoreError("[QarDocDb] The id counter gave no value");
    const std::int64_t value = sqlite3_column_int64(statement.get(), 0);
    // The value is read before this step, which leaves the row. Running the statement to its end
    // lets a late failure throw before the id is handed out.
    Step(db_, statement.get());
    return value;
}

}  // namespace Analytics::Backend
