#include "analytics/logger/AnalyticsData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "shell/JsonFields.h"
#include "shell/types/Count.h"

namespace Analytics {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr std::int64_t TicksAtUnixEpoch = 621'355'968'000'000'000;  // 0001-01-01 to 1970-01-01
constexpr std::int64_t TicksCeiling = std::int64_t{1} << 62;
constexpr std::uint64_t LocalMask = std::uint64_t{1} << 63;
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::int64_t TicksPerDay = 864'000'000'000;

// A stored date: a whole number in the binary form, else the fallback (noted).
DateTime DateMember(Shell::JsonFields::MemberReader& reader, const nlohmann::json& json, const char* key, DateTime fallback) {
    const nlohmann::json* value = reader.Find(json, key);
    if (value == nullptr) return fallback;
    if (!value->is_number_integer()) {
        reader.Unusable(std::string(key) + " is not a whole number");
        return fallback;
    }
    return FromBinary(value->get<std::int64_t>());
}

void Read(const nlohmann::json& json, AnalyticsData& data, std::vector<std::string>* notes) {
    if (!json.is_object()) throw std::runtime_error(std::string("the record must be an object, not ") + json.type_name());
    Shell::JsonFields::MemberReader reader(notes);
    data.sessions = reader.Int32(json, "sessions", data.sessions, 0, Utils::Count::Max);
    data.currentLevel = reader.Int32(json, "currentLevel", data.currentLevel, 0, Utils::Count::Max);
    data.stepsLastLeave = reader.Int32(json, "stepsLastLeave", data.stepsLastLeave, 0, Utils::Count::Max);
    data.registrationDate = DateMember(reader, json, "registrationDate", data.registrationDate);
    data.sessionStart = DateMember(reader, json, "sessionStart", data.sessionStart);
    data.sessionEnd = DateMember(reader, json, "sessionEnd", data.sessionEnd);
    data.showedRate = reader.Bool(json, "showedRate", data.showedRate);
}

}  // namespace

std::int64_t ToBinary(DateTime date) noexcept {
    std::int64_t ticks = std::chrono::floor<Ticks>(date.time_since_epoch()).count() + TicksAtUnixEpoch;
    if (ticks < 0) ticks += TicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | LocalMask);
}

DateTime FromBinary(std::int64_t binary) noexcept {
    auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & TicksMask);
    // A moment just before year one was wrapped by the ceiling when written.
    if (ticks > TicksCeiling - TicksPerDay) ticks -= TicksCeiling;
    // The clock covers fewer years than the stored form; a date beyond its reach (only a hand-made
    // file has one) is held at the nearest end instead of overflowing.
    constexpr std::int64_t Reach = std::chrono::duration_cast<Ticks>(DateTime::duration::max()).count();
    const std::int64_t sinceUnixEpoch = std::clamp(ticks - TicksAtUnixEpoch, -Reach, Reach);
    return DateTime(std::chrono::duration_cast<DateTime::duration>(Ticks(sinceUnixEpoch)));
}

void to_json(nlohmann::ordered_json& json, const AnalyticsData& data) {
    json = nlohmann::ordered_json::object();
    json["sessions"] = data.sessions;
    json["currentLevel"] = data.currentLevel;
    json["stepsLastLeave"] = data.stepsLastLeave;
    json["registrationDate"] = ToBinary(data.registrationDate);
    json["sessionStart"] = ToBinary(data.sessionStart);
    json["sessionEnd"] = ToBinary(data.sessionEnd);
    json["showedRate"] = data.showedRate;
}

void from_json(const nlohmann::json& json, AnalyticsData& data) { Read(json, data, nullptr); }

void from_json(const nlohmann::json& json, AnalyticsData& data, std::vector<std::string>& notes) {
    // A member that can't be used is read as a new record has it: dates of now, counts of 0.
    const DateTime now = std::chrono::system_clock::now();
    data = AnalyticsData{};
    data.registrationDate = data.sessionStart = data.sessionEnd = now;
    Read(json, data, &notes);
}

}  // namespace Analytics
