#pragma once

#include "analytics/backend/Converter.h"
#include "analytics/backend/Repository.h"
#include "analytics/backend/SegmentDao.h"

namespace Analytics::Backend {

class RequestRepository final : public Repository<RequestEntity, QarRequestModel> {
public:
    using Repository::Repository;
    ModelPtr ConvertEntityToModel(const RequestEntity& entity) override;
    RequestEntity ConvertModelToEntity(QarRequestModel& model, std::int64_t key) override;
    bool ValidateModelBeforeEnqueue(const QarRequestModel&) override { return true; }
};

// Events with their segmentations, kept in a second table keyed by the event's id.
class AbstractEventRepository : public Repository<EventEntity, QarEventModel> {
public:
    AbstractEventRepository(std::shared_ptr<Dao<EventEntity>> dao, std::shared_ptr<SegmentDao> segmentDao,
                            bool logIdentifiers = false);

    void Initialize() override;
    bool Enqueue(ModelPtr model) override;
    // The segment record stays in its table until Clear.
    ModelPtr Dequeue() override;
    void Clear() override;
    ModelPtr ConvertEntityToModel(const EventEntity& entity) override;
    EventEntity ConvertModelToEntity(QarEventModel& model, std::int64_t key) override;

protected:
    // Throws std::invalid_argument for an event without a key.
    static void RequireKey(const QarEventModel& model);

    std::shared_ptr<SegmentDao> _segmentDao;

private:
    void LoadSegmentation(QarEventModel& model);
};

class ViewEventRepository final : public AbstractEventRepository {
public:
    using AbstractEventRepository::AbstractEventRepository;
    bool ValidateModelBeforeEnqueue(const QarEventModel& model) override;
};

class NonViewEventRepository final : public AbstractEventRepository {
public:
    using AbstractEventRepository::AbstractEventRepository;
    bool ValidateModelBeforeEnqueue(const QarEventModel& model) override;
};

// Builds the client's database: the tables in their fixed order under the persistent folder.
// The database is returned unopened.
struct QarDocDbHelper {
    [[nodiscard]] static std::shared_ptr<QarDocDb> BuildDatabase(const std::filesystem::path& persistentDataPath, int dbNumber);
};

}  // namespace Analytics::Backend
