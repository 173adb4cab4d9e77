#pragma once

#include <string>

namespace Utils::ExtensionFormat {

// "minutes:seconds" with the seconds in two digits: 125 is "2:05". The seconds keep the sign of
// the input and the digits count without it, so -5 is "0:-05".
[[nodiscard]] std::string TimeLeftFormat(int seconds);

}  // namespace Utils::ExtensionFormat
