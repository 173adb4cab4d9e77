/*
 * Converts between clock times and the two forms the backend uses, epoch milliseconds and ISO 8601
 * text, and works out the zone's standard offset. Formatting splits a time by repeated floors into
 * days, clock time and a fraction. Parsing walks the text once from left to right with a shared
 * position that the small helpers advance, and throws at the first thing that does not fit. Text
 * written by the formatter can be read back by the parser.
 */
#include "analytics/backend/QarTime.h"

#include <fmt/format.h>

#include <ctime>
#include <stdexcept>

namespace Analytics::Backend {

namespace {

using std::chrono::system_clock;

// Gives the offset in seconds, positive east of UTC, in force at noon on the first of the month.
// The month counts from 0, so 6 is July.
long OffsetSecondsAt(int year, int month) {
    std::tm probe{};
    probe.tm_year = year - 1900;
    probe.tm_mon = month;
    probe.tm_mday = 1;
    probe.tm_hour = 12;
    // -1 leaves it to mktime to find out from the zone's rules whether daylight saving is in force
    // on that day.
    probe.tm_isdst = -1;
    const std::time_t when = std::mktime(&probe);
    std::tm local{};
    localtime_r(&when, &local);
    return local.tm_gmtoff;
}

int Digits(std::string_view text, std::size_t& at, std::size_t count) {
    // Checked for the whole field first, so the loop below cannot read past the end.
    if (at + count > text.size()) throw std::invalid_argument("[QarTime] The date is cut short");
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') throw std::invalid_argument("[QarTime] The date holds a character that is not a digit");
        value = value * 10 + (c - '0');
    }
    at += count;
    return value;
}

void Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c)
        throw std::invalid_argument(fmt::format("[QarTime] The date lacks '{}' at position {}", c, at));
    // The position moves only after a match, so the message above names the place where the
    // character was expected.
    ++at;
}

}  // namespace

std::int64_t ToUnixMilliseconds(system_clock::time_point time) noexcept {
    // Floor rounds towards the past on both sides of the epoch: 1.5 ms before it gives -2, where a
    // plain cast would give -1.
    return std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

std::int64_t UtcNowMilliseconds() noexcept { return ToUnixMilliseconds(system_clock::now()); }

double StandardTimezoneOffsetMilliseconds() noexcept {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int year = local.tm_year + 1900;
    const long january = OffsetSecondsAt(year, 0);
    const long july = OffsetSecondsAt(year, 6);
    // Taking the smaller works in both hemispheres. Offsets of 3600 in January and 7200 in July
    // give 3600000; 39600 and 36000 give 36000000.
    return static_cast<double>(std::min(january, july)) * 1000.0;
}

std::string FormatIso8601Utc(system_clock::time_point time) {
    // Ticks of 100 ns, ten million to a second, which is why the fraction has exactly seven
    // digits. Flooring keeps the fraction positive before 1970: one tick before the epoch becomes
    // second -1 with fraction 9999999, printed as 23:59:59.9999999 on 31 December 1969.
    const auto ticks = std::chrono::floor<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(time.time_since_epoch());
    const auto seconds = std::chrono::floor<std::chrono::seconds>(ticks);
    const auto fraction = (ticks - seconds).count();
    const auto days = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date{std::chrono::sys_days(days)};
    const std::chrono::hh_mm_ss clock(seconds - days);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), fraction);
}

system_clock::time_point ParseIso8601(std::string_view text) {
    std::size_t at = 0;
    const int year = Digits(text, at, 4);
    Expect(text, at, '-');
    const int month = Digits(text, at, 2);
    Expect(text, at, '-');
    const int day = Digits(text, at, 2);
    Expect(text, at, 'T');
    const int hour = Digits(text, at, 2);
    Expect(text, at, ':');
    const int minute = Digits(text, at, 2);
    Expect(text, at, ':');
    const int second = Digits(text, at, 2);
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // ok() refuses days that the calendar lacks, such as 30 February. A leap second written as 60
    // is refused too.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) throw std::invalid_argument("[QarTime] The date is out of range");
    std::int64_t nanos = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        std::size_t digits = 0;
        // The weight of the first fraction digit in nanoseconds: ".25" adds 2 * 100000000 and 5 *
        // 10000000, which is 250000000. After nine digits it reaches 0, so longer fractions
        // neither overflow nor count.
        std::int64_t scale = 100'000'000;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            nanos += (text[at] - '0') * scale;  // digits past the ninth are below the clock's grain
            scale /= 10;
            ++at;
            ++digits;
        }
        if (digits == 0) throw std::invalid_argument("[QarTime] The date's fraction has no digits");
    }
    std::int64_t offsetMinutes = 0;
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int sign = text[at] == '-' ? -1 : 1;
        ++at;
        const int offsetHours = Digits(text, at, 2);
        Expect(text, at, ':');
        const int offsetMins = Digits(text, at, 2);
        if (offsetHours > 23 || offsetMins > 59) throw std::invalid_argument("[QarTime] The date's zone is out of range");
        offsetMinutes = sign * (offsetHours * 60 + offsetMins);
    } else {
        throw std::invalid_argument("[QarTime] The date has no zone");
    }
    if (at != text.size()) throw std::invalid_argument("[QarTime] The date is followed by more text");
    // The zone's offset is subtracted to reach UTC: 17:38 at +02:00 is 15:38, and 17:38 at -05:30
    // is 23:08.
    const auto local = std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
                       std::chrono::seconds(second) - std::chrono::minutes(offsetMinutes);
    return system_clock::time_point(std::chrono::duration_cast<system_clock::duration>(local.time_since_epoch() +
                                                                                      std::chrono::nanoseconds(nanos)));
}

}  // namespace Analytics::Backend
