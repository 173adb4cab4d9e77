/*
 * Turns a Timer into text, whole seconds and JSON, and reads it back from JSON. The overloads for
 * both JSON types forward to one template each way, so key order is all that can differ between
 * them.
 */
#include "shell/types/Timer.h"

#include <cstdlib>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Utils {

namespace {

constexpr std::int32_t NoRecord = 2147483647;

// At least two digits with the sign in front of them: 5 -> "05", -5 -> "-05".
std::string TwoDigits(std::int32_t value) {
  // Widened first, because -2147483648 has no positive 32-bit counterpart.
  const long long magnitude = std::llabs(static_cast<long long>(value));
  return fmt::format("{}{:02}", value < 0 ? "-" : "", magnitude);
}

template <class Json>
void WriteTimer(Json& json, const Timer& timer) {
  json = Json::object();
  json["Minutes"] = timer.Minutes;
  json["Seconds"] = timer.Seconds;
}

template <class Json>
Timer ReadTimer(const Json& json) {
  return Timer(json.at("Minutes").template get<std::int32_t>(), json.at("Seconds").template get<std::int32_t>());
}

}  // namespace

// A new object on each call: timers are changed in place, so a common zero would change for every
// holder.
std::shared_ptr<Timer> Timer::Zero() { return std::make_shared<Timer>(0, 0); }

std::shared_ptr<Timer> Timer::Max() { return std::make_shared<Timer>(NoRecord, NoRecord); }

std::int32_t Timer::ToInt() const noexcept {
  // Unsigned arithmetic wraps where signed overflow would be undefined.
  const auto total = static_cast<std::uint32_t>(Seconds) + static_cast<std::uint32_t>(Minutes) * 60U;
  // For Max, 2147483647 * 61 wraps to 2147483587.
  return static_cast<std::int32_t>(total);
}

// Seconds are not carried into minutes: 0 and 75 give "00 : 75".
std::string Timer::ToString() const { return TwoDigits(Minutes) + " : " + TwoDigits(Seconds); }

void to_json(nlohmann::json& json, const Timer& timer) { WriteTimer(json, timer); }
void to_json(nlohmann::ordered_json& json, const Timer& timer) { WriteTimer(json, timer); }
Timer TimerFromJson(const nlohmann::json& json) { return ReadTimer(json); }
Timer TimerFromJson(const nlohmann::ordered_json& json) { return ReadTimer(json); }

}  // namespace Utils
