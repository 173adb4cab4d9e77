#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Analytics::Backend {

class IEntity {
public:
    virtual ~IEntity() = default;
    [[nodiscard]] virtual std::int64_t GetId() const = 0;
};

// Each record is kept as one JSON document of its fields. FromDocument reads a document back
// and throws std::invalid_argument (or nlohmann's errors) on one that is not the record's form;
// the record's key is taken from the store, not from the document.

// A record of a key and one JSON text: events, requests and remote configurations.
template <class Self>
struct JsonTextEntity : IEntity {
    std::int64_t Id = 0;
    std::string Json;

    JsonTextEntity() = default;
    JsonTextEntity(std::int64_t id, std::string json) : Id(id), Json(std::move(json)) {}
    [[nodiscard]] std::int64_t GetId() const override { return Id; }
    [[nodiscard]] std::string ToDocument() const { return JsonTextDocument(Id, Json); }
    [[nodiscard]] static Self FromDocument(std::int64_t id, std::string_view document) {
        return Self(id, JsonTextOfDocument(document));
    }
    [[nodiscard]] std::string ToString() const { return "Id: " + std::to_string(Id) + ", Json: " + Json; }
    friend bool operator==(const JsonTextEntity& a, const JsonTextEntity& b) { return a.Id == b.Id && a.Json == b.Json; }

private:
    static std::string JsonTextDocument(std::int64_t id, const std::string& json);
    static std::string JsonTextOfDocument(std::string_view document);
};

struct EventEntity final : JsonTextEntity<EventEntity> {
    using JsonTextEntity::JsonTextEntity;
};

struct RequestEntity final : JsonTextEntity<RequestEntity> {
    using JsonTextEntity::JsonTextEntity;
};

struct ConfigEntity final : JsonTextEntity<ConfigEntity> {
    using JsonTextEntity::JsonTextEntity;
};

struct SegmentEntity final : IEntity {
    std::int64_t Id = 0;
    std::string Json;
    std::int64_t EventId = 0;

    SegmentEntity() = default;
    SegmentEntity(std::int64_t id, std::string json, std::int64_t eventId = 0) : Id(id), Json(std::move(json)), EventId(eventId) {}
    [[nodiscard]] std::int64_t GetId() const override { return Id; }
    [[nodiscard]] std::string ToDocument() const;
    [[nodiscard]] static SegmentEntity FromDocument(std::int64_t id, std::string_view document);
    [[nodiscard]] std::string ToString() const;
    friend bool operator==(const SegmentEntity& a, const SegmentEntity& b) {
        return a.Id == b.Id && a.Json == b.Json && a.EventId == b.EventId;
    }
};

struct EventNumberInSameSessionEntity final : IEntity {
    std::int64_t Id = 0;
    std::string EventKey;
    std::int32_t Number = 0;

    EventNumberInSameSessionEntity() = default;
    EventNumberInSameSessionEntity(std::int64_t id, std::string eventKey, std::int32_t number)
        : Id(id), EventKey(std::move(eventKey)), Number(number) {}
    [[nodiscard]] std::int64_t GetId() const override { return Id; }
    [[nodiscard]] std::string ToDocument() const;
    [[nodiscard]] static EventNumberInSameSessionEntity FromDocument(std::int64_t id, std::string_view document);
    [[nodiscard]] std::string ToString() const;
};

}  // namespace Analytics::Backend
