#pragma once

#include "analytics/backend/IModel.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Analytics::Backend {

enum class RequestType { Get = 0, Post = 1, Put = 2 };

// One request kept for later: the caller's URL without path parameters (those are taken again
// when it is replayed), its body, and when it failed.
class QarRequestModel final : public IModel {
public:
    QarRequestModel() = default;
    QarRequestModel(enum RequestType requestType, std::string requestUrl, std::optional<std::string> requestData,
                    std::chrono::system_clock::time_point requestDateTime);

    void SetId(std::int64_t id) override { Id = id; }
    [[nodiscard]] std::int64_t GetId() const override { return Id; }

    enum RequestType RequestType = Backend::RequestType::Get;
    std::string RequestUrl;
    std::optional<std::string> RequestData;
    std::chrono::system_clock::time_point RequestDateTime{};
    std::int64_t Id = 0;

    // The stored form: indented JSON with "RequestType", "RequestUrl", "RequestData" (left out
    // when absent), "RequestDateTime" (ISO 8601, UTC) and "Id".
    [[nodiscard]] std::string ToJson() const;
    // Reads the stored form. Throws std::invalid_argument (or nlohmann's errors) when the text is
    // not JSON, a member is missing or of the wrong type, or the type is not Get, Post or Put.
    [[nodiscard]] static QarRequestModel FromJson(std::string_view text);
};

}  // namespace Analytics::Backend
