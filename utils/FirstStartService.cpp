/*
 * Records the first start through a flag and a time, stored under separate keys. SaveFirstStart
 * decides from the flag key whether this is the first start and leaves the time's stored form to
 * the subclass's WriteTime; GetFirstStartTimeUtc reads it back through the matching ReadTime. One
 * subclass stores a number, the other a text, so each pair must agree on type and format.
 */
#include "utils/FirstStartService.h"

#include "utils/IDateTimeService.h"
#include "utils/IPlayerPrefsManager.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace Utils {

using TimePoint = std::chrono::system_clock::time_point;

// The flag's presence, not its value, marks a later start: the first call stores true, the
// following ones false. The action runs before the time is written, so it can't yet read the time
// of this start.
void FirstStartRecord::SaveFirstStart(const std::function<void()>& firstStartAction) {
    if (_prefsManager->HasKey(flagKey_)) {
        _prefsManager->SetValue(flagKey_, false);
    } else {
        _prefsManager->SetValue(flagKey_, true);
        if (firstStartAction) firstStartAction();
        WriteTime(_dateTimeService->UtcNow().UtcDateTime);
    }
    _prefsManager->Save();
}

std::optional<TimePoint> FirstStartRecord::GetFirstStartTimeUtc() {
    if (!_prefsManager->HasKey(timeKey_)) return std::nullopt;
    // If ReadTime throws, the cache stays empty and the next call reads again.
    if (!_firstTimeUtc) _firstTimeUtc = ReadTime();
    return _firstTimeUtc;
}

void FirstStartService::WriteTime(TimePoint utcNow) {
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(utcNow.time_since_epoch()).count();
    // The explicit std::int64_t keeps the stored type equal to the one ReadTime asks for, whatever
    // type count() returns.
    _prefsManager->SetValue<std::int64_t>(FirstStartTimeKey, milliseconds);
}

TimePoint FirstStartService::ReadTime() {
    return TimePoint(std::chrono::milliseconds(_prefsManager->GetValue<std::int64_t>(FirstStartTimeKey)));
}

void FirstStartStringService::WriteTime(TimePoint utcNow) { _prefsManager->SetValue(FirstStartTimeKey, FormatTime(utcNow)); }

TimePoint FirstStartStringService::ReadTime() { return ParseTime(_prefsManager->GetValue<std::string>(FirstStartTimeKey)); }

std::string FirstStartStringService::FormatTime(TimePoint time) {
    using namespace std::chrono;
    const auto seconds = floor<std::chrono::seconds>(time);
    // Flooring to the day leaves a clock part from 00:00:00 to 23:59:59, also for times before
    // 1970. 2024-03-05 07:08:09.9 becomes "03/05/2024 07:08:09".
    const auto days = floor<std::chrono::days>(seconds);
    const year_month_day date(days);
    const hh_mm_ss clock(seconds - days);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       static_cast<int>(date.year()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

TimePoint FirstStartStringService::ParseTime(const std::string& text) {
    using namespace std::chrono;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    // %n stores how many characters were consumed and isn't counted in the result, so a full match
    // returns 6. With "03/05/2024 07:08:09x" used is 19 but the size 20, which rejects the
    // trailing text.
    const int read = std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute, &second, &used);
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // date.ok() refuses days the month lacks, such as 02/30.
    if (read != 6 || static_cast<std::size_t>(used) != text.size() || month < 1 || day < 1 || !date.ok() || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::invalid_argument("\"" + text + "\" is not a time of the form MM/dd/yyyy HH:mm:ss");
    return sys_days(date) + hours(hour) + minutes(minute) + std::chrono::seconds(second);
}

}  // namespace Utils
