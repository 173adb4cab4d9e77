#pragma once

#include <array>
#include <string_view>

namespace Analytics::Backend {

// The store's tables; each member's name is its table's name, and no other name is ever used
// for a table.
enum class EntityType {
    ViewEvents = 0,
    NonViewEvents = 1,
    Requests = 2,
    ViewEventSegments = 3,
    NonViewEventSegments = 4,
    Configs = 5,
    EventNumberInSameSessions = 6,
};

[[nodiscard]] constexpr std::string_view ToString(EntityType type) noexcept {
    switch (type) {
        case EntityType::ViewEvents: return "ViewEvents";
        case EntityType::NonViewEvents: return "NonViewEvents";
        case EntityType::Requests: return "Requests";
        case EntityType::ViewEventSegments: return "ViewEventSegments";
        case EntityType::NonViewEventSegments: return "NonViewEventSegments";
        case EntityType::Configs: return "Configs";
        case EntityType::EventNumberInSameSessions: return "EventNumberInSameSessions";
    }
    return "";
}

// In the order the database declares them.
inline constexpr std::array<EntityType, 7> DeclaredTables{
    EntityType::Requests,          EntityType::ViewEvents, EntityType::NonViewEvents, EntityType::ViewEventSegments,
    EntityType::NonViewEventSegments, EntityType::Configs, EntityType::EventNumberInSameSessions};

}  // namespace Analytics::Backend
