/*
 * Turns floats into one "|"-separated text and back, without using the locale.
 */
#include "utils/JsonConverters.h"

#include <charconv>
#include <stdexcept>

namespace Utils::JsonConverterParts {

std::string Join(const float* parts, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += '|';
        // 32 characters hold the shortest form of any float, so the result needs no error check.
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, parts[i]);
        text.append(buffer, result.ptr);
    }
    return text;
}

void Split(std::string_view text, float* parts, std::size_t count) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // start passes the end only once the last part is used up: "1|2" read as 3 parts gives
        // starts 0, 2 and 4, and 4 exceeds the size 3.
        if (start > text.size()) throw std::invalid_argument("\"" + std::string(text) + "\" has fewer than " + std::to_string(count) + " parts");
        const std::size_t end = std::min(text.find('|', start), text.size());
        const std::string_view part = text.substr(start, end - start);
        const auto [ptr, error] = std::from_chars(part.data(), part.data() + part.size(), parts[i]);
        // The ptr test refuses leftovers such as "1x"; an empty part, as after "1|", fails too.
        if (error != std::errc() || ptr != part.data() + part.size() || part.empty())
            throw std::invalid_argument("\"" + std::string(part) + "\" is not a number");
        start = end + 1;
    }
}

}  // namespace Utils::JsonConverterParts
