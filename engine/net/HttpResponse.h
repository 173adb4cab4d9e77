#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Net {

// How an exchange ended. Only NetworkError means that no answer came from the server (refused,
// unreachable, timed out, cut off): a caller that keeps requests for later resends those and
// nothing else.
enum class HttpResult {
    Success,
    NetworkError,
    // The server answered with a status of 400 or more.
    HttpError,
    // The server answered but the answer could not be taken (larger than the client's cap).
    ProcessingError,
};

struct HttpResponse {
    HttpResult result = HttpResult::NetworkError;
    // The final answer's status; 0 when no status line was received.
    std::int64_t status = 0;
    // The final answer's headers in the order received, names as the server spelled them.
    std::vector<std::pair<std::string, std::string>> headers;
    // Empty on a network error and when the answer was over the cap.
    std::string body;
    // Empty exactly when result is Success.
    std::string error;

    [[nodiscard]] bool isSuccess() const noexcept { return result == HttpResult::Success; }
    [[nodiscard]] bool isNetworkError() const noexcept { return result == HttpResult::NetworkError; }
    // The first header of that name, compared ignoring ASCII case; empty when there is none.
    [[nodiscard]] std::string Header(std::string_view name) const;
};

}  // namespace Engine::Net
