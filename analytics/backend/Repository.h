#pragma once

#include "analytics/backend/Dao.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>
#include <stdexcept>

namespace Analytics::Backend {

// A table mirrored in an in-memory first-in first-out queue of models, oldest first. The
// queue and the table hold the same models, except one whose record the store refused (it
// stays in memory for this run). Not thread-safe: its owner serialises access.
template <class TEntity, class TModel>
class Repository {
public:
    using ModelPtr = std::shared_ptr<TModel>;

    // With logIdentifiers false, a failed save is logged without the record's text (which holds
    // device and user identifiers).
    explicit Repository(std::shared_ptr<Dao<TEntity>> dao, bool logIdentifiers = false)
        : _dao(std::move(dao)), logIdentifiers_(logIdentifiers) {}
    virtual ~Repository() = default;
    Repository(const Repository&) = delete;  // mirrors one table
    Repository& operator=(const Repository&) = delete;

    // Loads the table in key order. A record that does not read back as a model is logged,
    // deleted and skipped; records the repository does not accept stay stored, unloaded.
    virtual void Initialize() {
        for (const TEntity& entity : _dao->LoadAll()) {
            ModelPtr model;
            try {
                model = ConvertEntityToModel(entity);
            } catch (const std::exception&) {
                _dao->Discard(entity.GetId(), "can't be read as a model");
                continue;
            }
            if (model && ValidateModelBeforeEnqueue(*model)) Models.push_back(std::move(model));
        }
    }

    virtual bool Enqueue(ModelPtr model) {
        if (!model || !ValidateModelBeforeEnqueue(*model)) return false;
        Models.push_back(model);
        return Store(*model, std::nullopt);
    }

    // Removes and returns the oldest model and deletes its record; throws std::out_of_range on an
    // empty queue.
    virtual ModelPtr Dequeue() {
        if (Models.empty()) throw std::out_of_range("[Repository] The queue is empty");
        ModelPtr model = std::move(Models.front());
        Models.pop_front();
        if (model) _dao->Remove(model->GetId());
        return model;
    }

    virtual void Clear() {
        Models.clear();
        _dao->RemoveAll();
    }

    virtual ModelPtr ConvertEntityToModel(const TEntity& entity) = 0;
    // Gives the model and its record `key`.
    virtual TEntity ConvertModelToEntity(TModel& model, std::int64_t key) = 0;
    virtual bool ValidateModelBeforeEnqueue(const TModel& model) = 0;

    [[nodiscard]] std::int64_t GenerateNewId() { return _dao->GenerateNewId(); }

    // Puts a dequeued model back at the place its key gives it (keys grow with every enqueue, so
    // that is where it was) and stores it again under the same key.
    bool Restore(ModelPtr model) {
        if (!model) return false;
        const auto place = std::upper_bound(Models.begin(), Models.end(), model->GetId(),
                                            [](std::int64_t id, const ModelPtr& queued) { return queued && id < queued->GetId(); });
        Models.insert(place, model);
        return Store(*model, model->GetId());
    }

    [[nodiscard]] std::size_t Count() const noexcept { return Models.size(); }

    std::deque<ModelPtr> Models;

protected:
    bool Store(TModel& model, std::optional<std::int64_t> key) {
        std::optional<TEntity> entity;
        try {
            entity = ConvertModelToEntity(model, key ? *key : GenerateNewId());
            if (_dao->Save(*entity)) return true;
        } catch (const std::exception&) {
            // The store refused it, or its text cannot be written (a value that is not UTF-8).
        }
        const std::string text = !entity ? std::string("(no key)")
                                 : logIdentifiers_ ? entity->ToString()
                                                   : fmt::format("Id: {}", entity->GetId());
        Engine::Core::Log::Error("Request entity save failed, entity: " + text);
        return false;
    }

    std::shared_ptr<Dao<TEntity>> _dao;

private:
    bool logIdentifiers_ = false;
};

}  // namespace Analytics::Backend
