/*
 * Moves events, segments and requests between their stored form, a key plus a JSON text, and the
 * models the client works with. Readers parse the text and then set the key from the record;
 * writers make the text first and then give the model the new key.
 */
#include "analytics/backend/Converter.h"

#include <stdexcept>

namespace Analytics::Backend {

std::shared_ptr<QarEventModel> Converter::ConvertEventEntityToEventModel(const EventEntity& entity) {
    const Json json = Json::parse(entity.Json);
    // Valid JSON such as an array or a number parses without error, so the form needs its own
    // check.
    if (!json.is_object()) throw std::invalid_argument("[Converter] A stored event is not a JSON object");
    auto model = std::make_shared<QarEventModel>(ReadEventModel(json));
    model->Id = entity.Id;
    return model;
}

EventEntity Converter::ConvertEventModelToEventEntity(QarEventModel& model, std::int64_t id) {
    // The text is made before the new key is set, so it can't reflect that key; the reader
    // restores it from the entity.
    std::string text = Json(model).dump(2);
    model.Id = id;
    return {id, std::move(text)};
}

std::shared_ptr<SegmentModel> Converter::ConvertSegmentEntityToSegmentModel(const SegmentEntity& entity) {
    auto model = std::make_shared<SegmentModel>(Json::parse(entity.Json));
    model->SetId(entity.Id);
    return model;
}

SegmentEntity Converter::ConvertSegmentModelToSegmentEntity(SegmentModel& model, std::int64_t id) {
    std::string text = Json(model).dump(2);
    model.SetId(id);
    return {id, std::move(text)};
}

std::shared_ptr<QarRequestModel> Converter::ConvertRequestEntityToRequestModel(const RequestEntity& entity) {
    auto model = std::make_shared<QarRequestModel>(QarRequestModel::FromJson(entity.Json));
    model->Id = entity.Id;
    return model;
}

RequestEntity Converter::ConvertRequestModelToRequestEntity(QarRequestModel& model, std::int64_t id) {
    std::string text = model.ToJson();
    model.Id = id;
    return {id, std::move(text)};
}

Json Converter::ConvertJsonToDictionary(std::string_view json) {
    Json parsed = Json::parse(json);
    if (!parsed.is_object()) throw std::invalid_argument("[Converter] The text is not a JSON object");
    return parsed;
}

std::optional<Json> CustomJsonConverter::WriteJson(const std::vector<std::pair<std::string, PairList>>& map) {
    if (map.empty() || map.front().second.empty()) return std::nullopt;
    Json object = Json::object();
    // The first entry's own name is dropped: {"a": [(x, 1), (y, 2)]} becomes {"x": 1, "y": 2}. If
    // a name repeats, its last value wins.
    for (const auto& [name, value] : map.front().second) object[name] = value;
    return object;
}

void CustomJsonConverter::ReadJson(const Json&) { throw std::logic_error("[CustomJsonConverter] Reading is not implemented"); }

}  // namespace Analytics::Backend
