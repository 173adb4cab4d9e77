#pragma once

#include "analytics/backend/Entities.h"
#include "analytics/backend/QarModels.h"
#include "analytics/backend/QarRequestModel.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Analytics::Backend {

// Conversions between stored records and the client's models. Record-to-model readers take
// outside input (the database file) and throw std::invalid_argument or nlohmann's errors on a
// record that is not the model's form; model-to-record writers give the model its new key.
struct Converter {
    [[nodiscard]] static std::shared_ptr<QarEventModel> ConvertEventEntityToEventModel(const EventEntity& entity);
    [[nodiscard]] static EventEntity ConvertEventModelToEventEntity(QarEventModel& model, std::int64_t id);
    [[nodiscard]] static std::shared_ptr<SegmentModel> ConvertSegmentEntityToSegmentModel(const SegmentEntity& entity);
    [[nodiscard]] static SegmentEntity ConvertSegmentModelToSegmentEntity(SegmentModel& model, std::int64_t id);
    [[nodiscard]] static std::shared_ptr<QarRequestModel> ConvertRequestEntityToRequestModel(const RequestEntity& entity);
    [[nodiscard]] static RequestEntity ConvertRequestModelToRequestEntity(QarRequestModel& model, std::int64_t id);

    // A JSON object text as an ordered map; throws on text that is not a JSON object.
    [[nodiscard]] static Json ConvertJsonToDictionary(std::string_view json);
};

// Writes a map of named lists of (name, value) pairs as one JSON object: the pairs of the map's
// first entry become its members. An empty map or list writes nothing (absent). Reading that
// form back is not supported.
struct CustomJsonConverter {
    using PairList = std::vector<std::pair<std::string, Json>>;
    [[nodiscard]] static std::optional<Json> WriteJson(const std::vector<std::pair<std::string, PairList>>& map);
    // Always throws std::logic_error.
    [[noreturn]] static void ReadJson(const Json& json);
};

}  // namespace Analytics::Backend
