#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Utils {

// The outcome of a web request: the HTTP status (0 when no answer came), the body read as T
// (nothing on failure and for an empty body) and the error text (empty exactly on success).
template <class T>
struct WebResponse {
    std::int64_t ResponseCode = 0;
    std::optional<T> Value;
    std::string Error;

    WebResponse() = default;
    explicit WebResponse(std::int64_t responseCode) : ResponseCode(responseCode) {}

    [[nodiscard]] bool IsSuccess() const noexcept { return Error.empty(); }
};

}  // namespace Utils
