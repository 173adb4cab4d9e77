#pragma once

#include "analytics/backend/PlatformInfo.h"

#include "engine/core/PreferenceStore.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace Analytics::Backend {

// The server-given user uid, kept in the preference store ("QarAnalytics.UserUid") as decimal
// text. Safe from any thread (the store has its own lock).
class UserUidHelper {
public:
    explicit UserUidHelper(Engine::Core::PreferenceStore& preferences) : preferences_(preferences) {}

    // Absent when nothing is stored. A stored text that is not a decimal signed 64-bit number
    // counts as absent too, so the next begin's answer repairs it; that is logged once.
    [[nodiscard]] std::optional<std::int64_t> GetUserUid();
    // Stores the value's decimal text and saves the store at once.
    void SaveUserUid(std::int64_t userUid);

private:
    Engine::Core::PreferenceStore& preferences_;
    std::atomic<bool> badValueLogged_{false};
};

// Whether this is the first session after installation: Process, at every session begin, flips
// "QarAnalytics.FirstAppLaunch" from 1 (first begin of the install) to 0, so the answer is true
// only during the first session of the first run. One per client.
class FirstLaunchAppHelper {
public:
    explicit FirstLaunchAppHelper(Engine::Core::PreferenceStore& preferences) : preferences_(preferences) {}

    void Process();
    // Throws std::invalid_argument "FirstLaunchAppHelper.Process should be called when session
    // begins" before the first Process.
    [[nodiscard]] bool IsFirstLaunchApp() const;

private:
    Engine::Core::PreferenceStore& preferences_;
    std::atomic<int> firstLaunchApp_{-1};  // -1: not settled yet
};

// The device's Android ID through the platform bridge; absent off Android, where the begin then
// leaves "aid" out.
struct AndroidIdHelper {
    [[nodiscard]] static std::optional<std::string> GetAndroidId(IAndroidBridge& bridge, bool logIdentifiers);
};

}  // namespace Analytics::Backend
