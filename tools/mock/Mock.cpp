/*
 * Turns the date texts of scenarios into time points and sets up the version substitute from the
 * engine's version text. ParseDateTime moves one shrinking view over the text from left to right:
 * date, optional clock, optional zone. ReadNumber and Take advance that view only when they
 * succeed, which lets a failed Take stand for an absent optional part. Refuse quotes the whole
 * original text, not the unread rest.
 */
#include "tools/mock/Mock.h"

#include <charconv>
#include <ctime>

#include "engine/core/Application.h"

namespace Tests::Helpers::Mock {

namespace {

// Reads exactly `digits` decimal digits at the cursor.
bool ReadNumber(std::string_view& text, int digits, int& value) {
    if (text.size() < static_cast<std::size_t>(digits)) return false;
    const char* first = text.data();
    const auto [end, error] = std::from_chars(first, first + digits, value);
    // from_chars stops without an error at the first character that doesn't fit, so "5:" read as
    // two digits ends one short and is refused here.
    if (error != std::errc() || end != first + digits) return false;
    text.remove_prefix(static_cast<std::size_t>(digits));
    return true;
}

bool Take(std::string_view& text, char expected) {
    if (text.empty() || text.front() != expected) return false;
    text.remove_prefix(1);
    return true;
}

[[noreturn]] void Refuse(std::string_view text) {
    throw std::invalid_argument("[Mock] Can't read \"" + std::string(text) + "\" as a date and time");
}

}  // namespace

std::chrono::system_clock::time_point Mock::ParseDateTime(std::string_view text, bool asLocal) {
    std::string_view rest = text;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    // The length test makes rest[2] readable. A slash there marks the month-first form; in the
    // year-first form that place holds a digit of the year.
    if (rest.size() >= 10 && rest[2] == '/') {
        if (!ReadNumber(rest, 2, month) || !Take(rest, '/') || !ReadNumber(rest, 2, day) || !Take(rest, '/') ||
            !ReadNumber(rest, 4, year))
            Refuse(text);
    } else if (!ReadNumber(rest, 4, year) || !Take(rest, '-') || !ReadNumber(rest, 2, month) || !Take(rest, '-') ||
               !ReadNumber(rest, 2, day)) {
        Refuse(text);
    }
    // Without a clock part the fields stay zero, so a bare date means midnight. A zone may still
    // follow it directly.
    if (Take(rest, 'T') || Take(rest, ' ')) {
        if (!ReadNumber(rest, 2, hour) || !Take(rest, ':') || !ReadNumber(rest, 2, minute)) Refuse(text);
        if (Take(rest, ':')) {
            if (!ReadNumber(rest, 2, second)) Refuse(text);
            if (Take(rest, '.')) {
                // Up to seven fraction digits; milliseconds are kept.
                int digits = 0;
                // The scale gives each digit its weight in milliseconds: ".25" adds 200 and 50.
                // From the fourth digit on it is 0, so further digits are read but cut off, not
                // rounded. An eighth digit stays unread and makes the text fail below.
                int scale = 100;
                while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9' && digits < 7) {
                    millisecond += (rest.front() - '0') * scale;
                    scale /= 10;
                    rest.remove_prefix(1);
                    ++digits;
                }
                if (digits == 0) Refuse(text);
            }
        }
    }
    // Empty means that no zone was written, which differs from a zero offset: only then does
    // asLocal count.
    std::optional<std::chrono::minutes> offset;
    if (Take(rest, 'Z')) {
        offset = std::chrono::minutes(0);
    } else if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        const int sign = rest.front() == '-' ? -1 : 1;
        rest.remove_prefix(1);
        int offsetHours = 0, offsetMinutes = 0;
        if (!ReadNumber(rest, 2, offsetHours)) Refuse(text);
        // The colon may be missing, and so may the minutes. "-0130" gives -(1 * 60 + 30) = -90
        // minutes.
        Take(rest, ':');
        if (!rest.empty() && !ReadNumber(rest, 2, offsetMinutes)) Refuse(text);
        if (offsetHours > 14 || offsetMinutes > 59) Refuse(text);
        offset = std::chrono::minutes(sign * (offsetHours * 60 + offsetMinutes));
    }
    if (!rest.empty()) Refuse(text);

    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // Catches well-formed numbers that name no real day, such as 2023-02-29.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) Refuse(text);
    const auto clock = std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second) +
                       std::chrono::milliseconds(millisecond);
    // The offset is how far the written clock runs ahead of UTC, hence the subtraction: 13:45 with
    // "+02:00" is 11:45 UTC.
    if (offset) return std::chrono::sys_days(date) + clock - *offset;
    if (!asLocal) return std::chrono::sys_days(date) + clock;
    // A local time: the C library knows the zone's offset at that moment, summer time included.
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so May 2024 becomes 124 and 4.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value leaves it to mktime to find out whether summer time applies; 0 would
    // declare standard time.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) Refuse(text);
    // std::tm has no field below the second, so the milliseconds are added afterwards.
    return std::chrono::system_clock::from_time_t(seconds) + std::chrono::milliseconds(millisecond);
}

// Defined here because it needs the complete Application type, which the header only
// forward-declares. The engine's version is read once; after that only SetVersion changes it.
Mock::AppVersionService::AppVersionService(const Engine::Core::Application& application)
    : _version(Utils::Version::FromString(application.version())) {}

}  // namespace Tests::Helpers::Mock
