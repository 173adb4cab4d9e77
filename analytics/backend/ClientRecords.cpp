/*
 * Keeps small client records in the preference store and reads them back. The user uid is stored
 * as decimal text and checked again on each read. The first-launch answer is settled by Process at
 * session begin and then served from an atomic, so Process has to run before IsFirstLaunchApp is
 * asked.
 */
#include "analytics/backend/ClientRecords.h"

#include "analytics/backend/Constants.h"

#include "engine/core/Log.h"

#include <charconv>
#include <stdexcept>

namespace Analytics::Backend {

std::optional<std::int64_t> UserUidHelper::GetUserUid() {
    if (!preferences_.HasKey(Constants::UserUidKey)) return std::nullopt;
    const std::string text = preferences_.GetString(Constants::UserUidKey);
    std::int64_t value = 0;
    // from_chars stops at the first character that doesn't fit: "12a" gives 12 with end at the
    // 'a', so end must be compared with the text's end too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
    // exchange returns the previous value, so even with several threads just one of them logs.
    if (!badValueLogged_.exchange(true))
        Engine::Core::Log::Error("[UserUidHelper] The stored user uid is not a number; the next session begin replaces it");
    return std::nullopt;
}

void UserUidHelper::SaveUserUid(std::int64_t userUid) {
    preferences_.SetString(Constants::UserUidKey, std::to_string(userUid));
    preferences_.Save();
}

void FirstLaunchAppHelper::Process() {
    // The key's presence decides, not its value, so this has to be read before SetInt creates the
    // key.
    const bool first = !preferences_.HasKey(Constants::FirstAppLaunch);
    preferences_.SetInt(Constants::FirstAppLaunch, first ? 1 : 0);
    firstLaunchApp_ = first ? 1 : 0;
    preferences_.Save();
}

bool FirstLaunchAppHelper::IsFirstLaunchApp() const {
    const int value = firstLaunchApp_.load();
    if (value < 0) throw std::invalid_argument("FirstLaunchAppHelper.Process should be called when session begins");
    return value == 1;
}

std::optional<std::string> AndroidIdHelper::GetAndroidId(IAndroidBridge& bridge, bool logIdentifiers) {
    auto id = bridge.GetSecureSetting("android_id");
    if (id && logIdentifiers) Engine::Core::Log::Message("[AndroidIdHelper] AndroidId: " + *id);
    return id;
}

}  // namespace Analytics::Backend
