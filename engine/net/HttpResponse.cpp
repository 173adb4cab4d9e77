/*
 * Finds a header by a linear scan, so lookup cost grows with the header count.
 */
#include "engine/net/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace Engine::Net {

std::string HttpResponse::Header(std::string_view name) const {
    const auto same = [name](const std::string& candidate) {
        // Passing both end iterators makes lengths count too, so "Content" does not match
        // "Content-Type".
        return std::equal(candidate.begin(), candidate.end(), name.begin(), name.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    for (const auto& [key, value] : headers)
        if (same(key)) return value;
    return {};
}

}  // namespace Engine::Net
