#pragma once

#include "analytics/backend/QarDocDb.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Analytics::Backend {

// One table of the store, read and written as TEntity records. A store that refuses an
// operation (closed, failing) is logged: Save and Update answer false, Remove does nothing,
// LoadAll answers what it could read. A record whose document does not read back as TEntity
// is logged by its key, deleted and left out, so one damaged record never stops the client.
template <class TEntity>
class Dao {
public:
    Dao(std::shared_ptr<QarDocDb> autoHandle, EntityType table) : Auto(std::move(autoHandle)), Table(table) {}
    virtual ~Dao() = default;

    bool Save(const TEntity& entity) { return Guard(false, [&] { return Auto->Insert(Table, {entity.GetId(), entity.ToDocument()}); }); }
    bool Update(const TEntity& entity) { return Guard(false, [&] { return Auto->Update(Table, {entity.GetId(), entity.ToDocument()}); }); }

    [[nodiscard]] std::vector<TEntity> LoadAll() {
        return Guard(std::vector<TEntity>{}, [&] { return Read(Auto->SelectAll(Table)); });
    }

    void Remove(std::int64_t key) {
        Guard(false, [&] {
            Auto->Delete(Table, key);
            return true;
        });
    }

    void RemoveAll() {
        for (const TEntity& entity : LoadAll()) Remove(entity.GetId());
    }

    // The next key of the counter shared by every table; never given twice, also across runs.
    // Throws StoreError when the store cannot give one.
    [[nodiscard]] std::int64_t GenerateNewId() { return Auto->NextId(0); }

    // Drops a record that the caller could not use (logged by key only: records hold identifiers).
    void Discard(std::int64_t key, const char* why) {
        Engine::Core::Log::Error(fmt::format("[Dao] Record {} of {} {} and is dropped", key, ToString(Table), why));
        Remove(key);
    }

    std::shared_ptr<QarDocDb> Auto;
    EntityType Table;

protected:
    std::vector<TEntity> Read(const std::vector<StoredRecord>& records) {
        std::vector<TEntity> entities;
        entities.reserve(records.size());
        for (const StoredRecord& record : records) {
            try {
                entities.push_back(TEntity::FromDocument(record.Id, record.Document));
            } catch (const std::exception&) {
                Discard(record.Id, "can't be read");
            }
        }
        return entities;
    }

    template <class T, class F>
    T Guard(T failed, F&& operation) {
        try {
            return operation();
        } catch (const StoreError& error) {
            Engine::Core::Log::Error(fmt::format("[Dao] {}: {}", ToString(Table), error.what()));
            return failed;
        }
    }
};

}  // namespace Analytics::Backend
