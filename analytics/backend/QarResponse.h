#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Analytics::Backend {

// The result of every request of the backend client.
struct QarResponse {
    // The HTTP status; 0 when none was received, and always 0 on the awaitable path.
    std::int64_t StatusCode = 0;
    std::optional<std::string> ErrorMessage;
    // The answer's body; absent when nothing was received.
    std::optional<std::string> Data;
    // True only on the callback path, when no answer came from the server.
    bool IsNetworkError = false;

    [[nodiscard]] bool IsSuccess() const noexcept { return !ErrorMessage || ErrorMessage->empty(); }
    [[nodiscard]] std::string ToString() const;
};

}  // namespace Analytics::Backend
