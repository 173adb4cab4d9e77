#include "utils/ExtensionFormat.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Utils::ExtensionFormat {

std::string TimeLeftFormat(int seconds) {
    // Integer division: a float quotient rounds up to the next minute for large counts.
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return fmt::format("{}:{}{:02}", minutes, rest < 0 ? "-" : "", std::abs(rest));
}

}  // namespace Utils::ExtensionFormat
