/*
 * Pins down how a Timer turns into text, seconds and JSON, and how its values compare.
 */
#include "shell/types/Timer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Utils::Timer;

TEST(Timer, TextHasTwoDigitMinutesAndSeconds) {
  struct Case {
    Timer timer;
    const char* text;
  };
  // Two digits are a minimum, so 123 stays whole, and the minus sign is not counted as one of
  // them.
  const Case cases[] = {
      {{5, 7}, "05 : 07"},
      {{62, 5}, "62 : 05"},
      {{0, 0}, "00 : 00"},
      {{123, 59}, "123 : 59"},
      {{-5, 7}, "-05 : 07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.timer.ToString(), c.text);
  }
}

TEST(Timer, ToIntWrapsIn32Bits) {
  EXPECT_EQ(Timer(2, 5).ToInt(), 125);
  // 2147483647 * 61 equals 2^31 - 61 modulo 2^32, which is 2147483587.
  EXPECT_EQ(Timer::Max()->ToInt(), 2147483587);
  EXPECT_EQ(Timer::Zero()->ToInt(), 0);
}

TEST(Timer, ZeroAndMaxAreNewObjects) {
  EXPECT_NE(Timer::Zero(), Timer::Zero());
  EXPECT_EQ(*Timer::Max(), Timer(2147483647, 2147483647));
  EXPECT_EQ(*Timer::Zero(), Timer(0, 0));
  EXPECT_FALSE(Timer(1, 2) == Timer(2, 1));
}

TEST(Timer, JsonIsMinutesThenSeconds) {
  const nlohmann::ordered_json written = Timer(3, 7);
  EXPECT_EQ(written.dump(), R"({"Minutes":3,"Seconds":7})");
  // The keys come in reverse here, as reading goes by name.
  EXPECT_EQ(Utils::TimerFromJson(nlohmann::json::parse(R"({"Seconds": 1, "Minutes": 2})")), Timer(2, 1));
}
