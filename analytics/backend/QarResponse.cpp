/*
 * Turns a response into one line of text: an absent error or body prints as nothing, and both
 * flags print as "True" or "False".
 */
#include "analytics/backend/QarResponse.h"

#include <fmt/format.h>

namespace Analytics::Backend {

std::string QarResponse::ToString() const {
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    return fmt::format("StatusCode: {}, ErrorMessage: {}, Data: {}, IsNetworkError: {}, IsSuccess: {}", StatusCode,
                       ErrorMessage.value_or(""), Data.value_or(""), flag(IsNetworkError), flag(IsSuccess()));
}

}  // namespace Analytics::Backend
