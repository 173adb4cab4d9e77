#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Analytics::Backend {

// Times as the backend speaks them: UTC milliseconds since the Unix epoch, and ISO 8601 text in
// the stored queue.
[[nodiscard]] std::int64_t ToUnixMilliseconds(std::chrono::system_clock::time_point time) noexcept;
[[nodiscard]] std::int64_t UtcNowMilliseconds() noexcept;

// The local zone's standard offset from UTC in milliseconds, daylight saving not applied: the
// smaller of the offsets in force in January and in July of this year.
[[nodiscard]] double StandardTimezoneOffsetMilliseconds() noexcept;

// "2026-12-27T17:38:05.1234567Z": seven fraction digits, always UTC.
[[nodiscard]] std::string FormatIso8601Utc(std::chrono::system_clock::time_point time);
// Reads "YYYY-MM-DDTHH:MM:SS" with any number of fraction digits (none included) and a zone of
// "Z" or "+HH:MM"/"-HH:MM". Throws std::invalid_argument on anything else.
[[nodiscard]] std::chrono::system_clock::time_point ParseIso8601(std::string_view text);

}  // namespace Analytics::Backend
