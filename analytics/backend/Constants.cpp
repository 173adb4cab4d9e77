/*
 * Lower-cases a platform name and renames "iphoneplayer" to "ios".
 */
#include "analytics/backend/Constants.h"

#include <cctype>

namespace Analytics::Backend {

std::string Constants::EnginePlatform(std::string_view platformName) {
    std::string lower;
    // tolower is undefined for negative char values, hence the cast.
    for (const char c : platformName) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "iphoneplayer" ? std::string("ios") : lower;
}

}  // namespace Analytics::Backend
