#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Utils {

// Elapsed play time. Held by reference (std::shared_ptr<Timer>): the score entity's component and
// the saved moves-and-time record share the object, so a change made in place shows through both.
// Both fields at the 32-bit maximum (Max) mean that no time is recorded yet.
class Timer {
 public:
  std::int32_t Minutes{};
  std::int32_t Seconds{};

  // The longest clock the game keeps, in minutes (with up to 59 seconds): its total stays below
  // Max's, so every real time compares smaller than the mark and no sum of the fields overflows.
  static constexpr std::int32_t MaxClockMinutes = 35'791'392;

  Timer(std::int32_t minutes, std::int32_t seconds) : Minutes(minutes), Seconds(seconds) {}

  // A new Timer(0, 0).
  [[nodiscard]] static std::shared_ptr<Timer> Zero();
  // A new Timer(2147483647, 2147483647), the mark for "no record".
  [[nodiscard]] static std::shared_ptr<Timer> Max();

  // Seconds + Minutes * 60, wrapping in 32 bits as the saved records expect (Max gives 2147483587).
  [[nodiscard]] std::int32_t ToInt() const noexcept;
  // Minutes and seconds with at least two digits each: "05 : 07".
  [[nodiscard]] std::string ToString() const;
  // Minutes from 0 to MaxClockMinutes and seconds from 0 to 59: a time a game can have taken.
  [[nodiscard]] bool IsClock() const noexcept {
    return Minutes >= 0 && Minutes <= MaxClockMinutes && Seconds >= 0 && Seconds <= 59;
  }
  [[nodiscard]] bool Equals(const Timer& other) const noexcept {
    return Minutes == other.Minutes && Seconds == other.Seconds;
  }

  friend bool operator==(const Timer& l, const Timer& r) noexcept { return l.Equals(r); }
};

// {"Minutes": number, "Seconds": number}; read back through the constructor.
void to_json(nlohmann::json& json, const Timer& timer);
void to_json(nlohmann::ordered_json& json, const Timer& timer);
[[nodiscard]] Timer TimerFromJson(const nlohmann::json& json);
[[nodiscard]] Timer TimerFromJson(const nlohmann::ordered_json& json);

}  // namespace Utils
