#pragma once

#include "analytics/backend/Dao.h"
#include "analytics/backend/Entities.h"

#include <optional>
#include <string>

namespace Analytics::Backend {

class SegmentDao final : public Dao<SegmentEntity> {
public:
    using Dao::Dao;
    // Absent for none; throws std::invalid_argument when more than one belongs to the event.
    [[nodiscard]] std::optional<SegmentEntity> GetByEventId(std::int64_t eventId);
};

class EventNumberInSameSessionDao final : public Dao<EventNumberInSameSessionEntity> {
public:
    using Dao::Dao;
    // Absent for none; throws std::invalid_argument when more than one has the key.
    [[nodiscard]] std::optional<EventNumberInSameSessionEntity> GetByEventName(const std::string& eventKey);
};

}  // namespace Analytics::Backend
