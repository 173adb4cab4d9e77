/*
 * Stores queued requests and events and keeps each event's segmentation in a separate table. The
 * event repositories extend the base queue's steps: the base acts first, then the segment row is
 * saved, loaded or cleared to match. The two concrete event queues differ only in which keys they
 * accept. The database helper builds the store with its tables declared.
 */
#include "analytics/backend/Repositories.h"

namespace Analytics::Backend {

RequestRepository::ModelPtr RequestRepository::ConvertEntityToModel(const RequestEntity& entity) {
    return Converter::ConvertRequestEntityToRequestModel(entity);
}

RequestEntity RequestRepository::ConvertModelToEntity(QarRequestModel& model, std::int64_t key) {
    return Converter::ConvertRequestModelToRequestEntity(model, key);
}

// The segment DAO must not be null, as the methods below use it without a check.
AbstractEventRepository::AbstractEventRepository(std::shared_ptr<Dao<EventEntity>> dao, std::shared_ptr<SegmentDao> segmentDao,
                                                 bool logIdentifiers)
    : Repository(std::move(dao), logIdentifiers), _segmentDao(std::move(segmentDao)) {}

void AbstractEventRepository::RequireKey(const QarEventModel& model) {
    // Throws instead of returning false, which sets a missing key apart from an event that merely
    // belongs in the other queue.
    if (model.Key.empty()) throw std::invalid_argument("[EventRepository] An event must have a key");
}

void AbstractEventRepository::LoadSegmentation(QarEventModel& model) {
    const auto segment = _segmentDao->GetByEventId(model.Id);
    if (!segment) return;
    try {
        model.Segmentation = Converter::ConvertSegmentEntityToSegmentModel(*segment);
    } catch (const std::exception&) {
        // A row that can't be converted is discarded and the event goes on without it, so one bad
        // segment does not block the queue.
        _segmentDao->Discard(segment->Id, "can't be read as a segmentation");
    }
}

void AbstractEventRepository::Initialize() {
    Repository::Initialize();
    // Runs after the base's step because it walks Models.
    for (const auto& model : Models) LoadSegmentation(*model);
}

bool AbstractEventRepository::Enqueue(ModelPtr model) {
    // The base goes first: a refused event must leave no segment row, and the row below needs the
    // event's Id.
    if (!Repository::Enqueue(model)) return false;
    if (model->Segmentation) {
        try {
            SegmentEntity segment = Converter::ConvertSegmentModelToSegmentEntity(*model->Segmentation, _segmentDao->GenerateNewId());
            // Links the row to its event: a segment with its own Id 9 for event 5 is later found
            // by GetByEventId(5).
            segment.EventId = model->Id;
            if (!_segmentDao->Save(segment)) Engine::Core::Log::Error(fmt::format("Request entity save failed, entity: Id: {}", segment.Id));
        } catch (const StoreError&) {
            Engine::Core::Log::Error("Request entity save failed, entity: (no key)");
        }
    }
    // A failed segment save is only logged; the event itself is already queued, so the result is
    // still true.
    return true;
}

AbstractEventRepository::ModelPtr AbstractEventRepository::Dequeue() {
    ModelPtr model = Repository::Dequeue();
    if (model) LoadSegmentation(*model);
    return model;
}

void AbstractEventRepository::Clear() {
    Repository::Clear();
    // Not limited to this queue's events, so a segment DAO shared with another repository would be
    // emptied for both.
    _segmentDao->RemoveAll();
}

AbstractEventRepository::ModelPtr AbstractEventRepository::ConvertEntityToModel(const EventEntity& entity) {
    return Converter::ConvertEventEntityToEventModel(entity);
}

EventEntity AbstractEventRepository::ConvertModelToEntity(QarEventModel& model, std::int64_t key) {
    return Converter::ConvertEventModelToEventEntity(model, key);
}

bool ViewEventRepository::ValidateModelBeforeEnqueue(const QarEventModel& model) {
    RequireKey(model);
    // The exact opposite of the test in NonViewEventRepository, so an event with a key is accepted
    // by one of the two and never by both.
    return model.Key == QarEventModel::ViewEvent;
}

bool NonViewEventRepository::ValidateModelBeforeEnqueue(const QarEventModel& model) {
    RequireKey(model);
    return model.Key != QarEventModel::ViewEvent;
}

std::shared_ptr<QarDocDb> QarDocDbHelper::BuildDatabase(const std::filesystem::path& persistentDataPath, int dbNumber) {
    auto db = std::make_shared<QarDocDb>(persistentDataPath, dbNumber);
    // Tables are declared before the database is handed out, so no caller receives it without
    // them.
    for (const EntityType table : DeclaredTables) db->DeclareTable(table);
    return db;
}

}  // namespace Analytics::Backend
