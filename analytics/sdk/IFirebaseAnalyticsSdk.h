#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Analytics {

// The service's own start-up status names and numbers (the misspelling is theirs).
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavilableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};
[[nodiscard]] std::string_view ToString(DependencyStatus status) noexcept;

// One event parameter in the three forms the analytics service takes.
struct FirebaseParameter {
    std::string name;
    std::variant<double, std::int64_t, std::string> value;
    friend bool operator==(const FirebaseParameter&, const FirebaseParameter&) = default;
};

// The analytics service's app handle, kept once its start-up check succeeds.
struct FirebaseApp {
    std::string name;
};

// The narrow part of the outside analytics service that the game calls. The service's own SDK
// does not exist on the desktop; a logging implementation stands in for it there.
class IFirebaseAnalyticsSdk {
public:
    virtual ~IFirebaseAnalyticsSdk() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
    // Completes later, possibly on another thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) = 0;
    [[nodiscard]] virtual std::shared_ptr<FirebaseApp> DefaultInstance() = 0;
};

// Writes one line per call: "[FirebaseAnalyticsSdk] LogEvent level_start id=3". The start-up check
// answers Available at once.
class LoggingFirebaseAnalyticsSdk final : public IFirebaseAnalyticsSdk {
public:
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override;
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) override;
    [[nodiscard]] std::shared_ptr<FirebaseApp> DefaultInstance() override;
};

}  // namespace Analytics
