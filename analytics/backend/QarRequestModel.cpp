/*
 * Converts one backend request to and from the JSON text it is stored as. ToJson and FromJson
 * share the same keys, so a key renamed in one must be renamed in the other, or requests stored
 * earlier can't be read in full.
 */
#include "analytics/backend/QarRequestModel.h"

#include "analytics/backend/QarTime.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Analytics::Backend {

QarRequestModel::QarRequestModel(enum RequestType requestType, std::string requestUrl,
                                 std::optional<std::string> requestData,
                                 std::chrono::system_clock::time_point requestDateTime)
    : RequestType(requestType),
      RequestUrl(std::move(requestUrl)),
      RequestData(std::move(requestData)),
      // The stored form keeps 100 ns ticks; keeping no more here makes a reloaded request equal.
      RequestDateTime(std::chrono::floor<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(requestDateTime)) {}

// RequestData is left out when absent, but an empty string is written, so the two stay apart on
// reading. dump throws on text that is not valid UTF-8.
std::string QarRequestModel::ToJson() const {
    nlohmann::ordered_json json;
    json["RequestType"] = static_cast<int>(RequestType);
    json["RequestUrl"] = RequestUrl;
    if (RequestData) json["RequestData"] = *RequestData;
    json["RequestDateTime"] = FormatIso8601Utc(RequestDateTime);
    json["Id"] = Id;
    return json.dump(2);
}

QarRequestModel QarRequestModel::FromJson(std::string_view text) {
    const auto json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::invalid_argument("[QarRequestModel] A stored request is not a JSON object");
    QarRequestModel model;
    const int type = json.at("RequestType").get<int>();
    // Tested before the cast: 0, 1 and 2 pass, while -1 or 3 throws and never becomes a
    // RequestType.
    if (type < 0 || type > 2) throw std::invalid_argument("[QarRequestModel] A stored request has an unknown type");
    model.RequestType = static_cast<enum RequestType>(type);
    model.RequestUrl = json.at("RequestUrl").get<std::string>();
    // A missing RequestData and a null one both load as absent.
    if (const auto data = json.find("RequestData"); data != json.end() && !data->is_null())
        model.RequestData = data->get<std::string>();
    model.RequestDateTime = ParseIso8601(json.at("RequestDateTime").get<std::string>());
    // Id is optional on reading; without it the model keeps its initial one.
    if (const auto id = json.find("Id"); id != json.end() && !id->is_null()) model.Id = id->get<std::int64_t>();
    return model;
}

}  // namespace Analytics::Backend
