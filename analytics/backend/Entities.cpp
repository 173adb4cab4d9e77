/*
 * Writes the store's records as compact JSON documents and reads them back. Each reader goes
 * through Parse, which insists on an object, and then fetches the fields by name, so a missing or
 * wrongly typed field throws. Dao::Read catches that and drops the record.
 */
#include "analytics/backend/Entities.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Analytics::Backend {

namespace {

using nlohmann::ordered_json;

nlohmann::json Parse(std::string_view document) {
    auto json = nlohmann::json::parse(document);
    if (!json.is_object()) throw std::invalid_argument("[Store] A stored record is not a JSON object");
    return json;
}

std::string Dump(const ordered_json& json) { return json.dump(); }

}  // namespace

template <class Self>
std::string JsonTextEntity<Self>::JsonTextDocument(std::int64_t id, const std::string& json) {
    // The record's own JSON goes in as a string value, so it is escaped text inside the document
    // and is not parsed when the document is read.
    return Dump({{"Id", id}, {"Json", json}});
}

template <class Self>
std::string JsonTextEntity<Self>::JsonTextOfDocument(std::string_view document) {
    return Parse(document).at("Json").template get<std::string>();
}

// The template bodies live in this file, so each record type built on JsonTextEntity needs its
// instantiation here; without it, other files would fail to link.
template struct JsonTextEntity<EventEntity>;
template struct JsonTextEntity<RequestEntity>;
template struct JsonTextEntity<ConfigEntity>;

std::string SegmentEntity::ToDocument() const { return Dump({{"Id", Id}, {"Json", Json}, {"EventId", EventId}}); }
SegmentEntity SegmentEntity::FromDocument(std::int64_t id, std::string_view document) {
    const auto json = Parse(document);
    // A segment document without "EventId" throws here; the field does not fall back to 0.
    return {id, json.at("Json").get<std::string>(), json.at("EventId").get<std::int64_t>()};
}
std::string SegmentEntity::ToString() const { return fmt::format("Id: {}, Json: {}, EventId: {}", Id, Json, EventId); }

std::string EventNumberInSameSessionEntity::ToDocument() const {
    return Dump({{"Id", Id}, {"EventKey", EventKey}, {"Number", Number}});
}
EventNumberInSameSessionEntity EventNumberInSameSessionEntity::FromDocument(std::int64_t id, std::string_view document) {
    const auto json = Parse(document);
    return {id, json.at("EventKey").get<std::string>(), json.at("Number").get<std::int32_t>()};
}
std::string EventNumberInSameSessionEntity::ToString() const {
    return fmt::format("Id: {}, EventKey: {}, Number: {}", Id, EventKey, Number);
}

}  // namespace Analytics::Backend
