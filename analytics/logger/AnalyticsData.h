#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Analytics {

using DateTime = std::chrono::system_clock::time_point;

// The dates' stored form: 100 ns ticks since 0001-01-01 00:00 UTC, wrapped by 2^62 when negative,
// with bit 63 set as the mark of a local time, so every stored date is a negative number. A read
// gives back the same moment, to the tick.
[[nodiscard]] std::int64_t ToBinary(DateTime date) noexcept;
[[nodiscard]] DateTime FromBinary(std::int64_t binary) noexcept;

// The game's analytics counters and dates, kept across runs in "/analyticsdata".
struct AnalyticsData {
    std::int32_t sessions = 0;
    std::int32_t currentLevel = 0;
    std::int32_t stepsLastLeave = 0;
    DateTime registrationDate{};
    DateTime sessionStart{};
    DateTime sessionEnd{};
    bool showedRate = false;
};

void to_json(nlohmann::ordered_json& json, const AnalyticsData& data);
// Strict: the first member that can't be used throws.
void from_json(const nlohmann::json& json, AnalyticsData& data);
// As stored files are read: a member missing, of another kind or out of range (counts run from 0
// to Utils::Count::Max) takes its value in a new record and is named in the notes.
void from_json(const nlohmann::json& json, AnalyticsData& data, std::vector<std::string>& notes);

}  // namespace Analytics
