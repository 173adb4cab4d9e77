/*
 * Converts a version from dotted text and back. ToString writes all three parts, so "1.2" comes
 * back as "1.2.0".
 */
#include "utils/Version.h"

#include <charconv>
#include <stdexcept>

namespace Utils {

Version Version::FromString(std::string_view version) {
    const auto wrong = [version] { return std::invalid_argument("version " + std::string(version) + " has wrong format"); };
    if (version.empty()) throw wrong();
    int parts[3] = {0, 0, 0};
    std::size_t start = 0;
    // For "1.2" the second part ends at 3, start becomes 4 and the loop stops with patch still 0.
    // For "1." start equals the size, so the empty part is still visited and rejected.
    for (int i = 0; i < 3 && start <= version.size(); ++i) {
        const std::size_t end = std::min(version.find('.', start), version.size());
        const std::string_view part = version.substr(start, end - start);
        const char* first = part.data();
        const char* last = part.data() + part.size();
        if (first != last && *first == '+') ++first;
        const auto [ptr, error] = std::from_chars(first, last, parts[i]);
        if (first == last || error != std::errc() || ptr != last) throw wrong();
        start = end + 1;
    }
    return {parts[0], parts[1], parts[2]};
}

std::string Version::ToString() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

}  // namespace Utils
