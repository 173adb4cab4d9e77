#pragma once

#include "analytics/backend/EntityType.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Analytics::Backend {

// A store failure: the database could not be opened, refused a statement, or is closed.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One stored record: its key and its document (JSON text).
struct StoredRecord {
    std::int64_t Id = 0;
    std::string Document;
};

// The backend client's document database on SQLite: one file, one table per declared
// EntityType, each record a key and a JSON document, and persistent id counters. Every
// operation takes the one lock, so each is atomic and may be called from any thread. Table
// names come only from EntityType; every value is a bound parameter. After Close, or on a table
// that was never declared, each operation throws StoreError and changes nothing.
class QarDocDb {
public:
    using FieldValue = std::variant<std::int64_t, std::string>;

    // The file the database numbered `number` keeps under `root`: "qar-<number>.db".
    QarDocDb(std::filesystem::path root, int number);
    ~QarDocDb();
    QarDocDb(const QarDocDb&) = delete;  // owns a database connection
    QarDocDb& operator=(const QarDocDb&) = delete;

    // Before Open only.
    void DeclareTable(EntityType table);
    // Creates the folder, the file and the declared tables when missing.
    void Open();
    void Close() noexcept;
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] const std::filesystem::path& File() const noexcept { return file_; }

    // False when a record with that key is already there.
    bool Insert(EntityType table, const StoredRecord& record);
    // False when no record has that key.
    bool Update(EntityType table, const StoredRecord& record);
    void Delete(EntityType table, std::int64_t id);
    [[nodiscard]] std::vector<StoredRecord> SelectAll(EntityType table);
    // The records whose document's member `field` equals `value`, in key order.
    [[nodiscard]] std::vector<StoredRecord> SelectWhere(EntityType table, const std::string& field, const FieldValue& value);
    // The next value of counter `counter` (1 first, step 1), kept across runs.
    [[nodiscard]] std::int64_t NextId(int counter);

private:
    [[nodiscard]] std::string Table(EntityType table) const;
    void Execute(const char* sql);

    mutable std::mutex mutex_;
    std::filesystem::path file_;
    std::set<EntityType> declared_;
    sqlite3* db_ = nullptr;
};

}  // namespace Analytics::Backend
