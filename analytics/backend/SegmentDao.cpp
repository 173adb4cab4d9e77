/*
 * Finds the one record that belongs to an event id or an event key. Both lookups read the matching
 * rows through Guard and then count them: none gives an empty optional, one gives the record, and
 * more throw.
 */
#include "analytics/backend/SegmentDao.h"

namespace Analytics::Backend {

std::optional<SegmentEntity> SegmentDao::GetByEventId(std::int64_t eventId) {
    const auto found = Guard(std::vector<SegmentEntity>{}, [&] { return Read(Auto->SelectWhere(Table, "EventId", eventId)); });
    if (found.empty()) return std::nullopt;
    // Checked outside the call to Guard, so the exception goes straight to the caller.
    if (found.size() > 1)
        throw std::invalid_argument(fmt::format("Only one or zero segment can be assigned to entity with id {}. {} segments found.",
                                                eventId, found.size()));
    return found.front();
}

std::optional<EventNumberInSameSessionEntity> EventNumberInSameSessionDao::GetByEventName(const std::string& eventKey) {
    const auto found = Guard(std::vector<EventNumberInSameSessionEntity>{},
                             [&] { return Read(Auto->SelectWhere(Table, "EventKey", eventKey)); });
    if (found.empty()) return std::nullopt;
    if (found.size() > 1)
        throw std::invalid_argument(fmt::format("Only one or zero event can be assigned to entity with key {}. {} events found.",
                                                eventKey, found.size()));
    return found.front();
}

}  // namespace Analytics::Backend
