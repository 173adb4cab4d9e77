/*
 * Logging versions of the three outside services, which turn each event into one log line: a
 * service tag, the event name, then the parameters as key=value pairs separated by spaces. The two
 * calls that take a callback run it before they return, so the caller's follow-up work happens
 * inside its own call.
 */
#include <fmt/format.h>

#include "analytics/sdk/IAppsFlyerSdk.h"
#include "analytics/sdk/IFacebookSdk.h"
#include "analytics/sdk/IFirebaseAnalyticsSdk.h"
#include "engine/core/Log.h"

namespace Analytics {

using Engine::Core::Log;

std::string_view ToString(DependencyStatus status) noexcept {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavilableMissing: return "UnavilableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a number outside the named statuses, such as 8 cast to the enum.
    return "Unknown";
}

void LoggingFirebaseAnalyticsSdk::LogEvent(const std::string& name) { Log::Message("[FirebaseAnalyticsSdk] LogEvent " + name); }

void LoggingFirebaseAnalyticsSdk::LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
    std::string line = "[FirebaseAnalyticsSdk] LogEvent " + name;
    // The visitor formats whichever type the variant holds, so an integer 3 named id adds " id=3"
    // and a double 0.5 named x adds " x=0.5".
    for (const FirebaseParameter& parameter : parameters)
        line += " " + parameter.name + "=" + std::visit([](const auto& v) { return fmt::format("{}", v); }, parameter.value);
    Log::Message(std::move(line));
}

void LoggingFirebaseAnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    Log::Message("[FirebaseAnalyticsSdk] CheckAndFixDependenciesAsync");
    // Calling an empty std::function throws, so a missing continuation is skipped.
    if (continuation) continuation(DependencyStatus::Available);
}

std::shared_ptr<FirebaseApp> LoggingFirebaseAnalyticsSdk::DefaultInstance() {
    // Makes a new handle on every call, so two results are never the same object.
    return std::make_shared<FirebaseApp>(FirebaseApp{"[DEFAULT]"});
}

void LoggingAppsFlyerSdk::SendEvent(const std::string& name, const TextParameters& parameters) {
    std::string line = "[AppsFlyerSdk] SendEvent " + name;
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    Log::Message(std::move(line));
}

void LoggingFacebookSdk::Init(std::function<void()> onInitComplete) {
    Log::Message("[FacebookSdk] Init");
    // Set before the callback runs, because Facebook::OnInitComplete reads IsInitialized for its
    // log line.
    initialized_ = true;
    if (onInitComplete) onInitComplete();
}

void LoggingFacebookSdk::ActivateApp() { Log::Message("[FacebookSdk] ActivateApp"); }

void LoggingFacebookSdk::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                                     const EventParameters& parameters) {
    std::string line = "[FacebookSdk] LogAppEvent " + logEvent;
    // Tests whether a value was given, not whether it is zero: a sum of 0 is still written.
    if (valueToSum) line += fmt::format(" valueToSum={}", *valueToSum);
    for (const auto& [key, value] : parameters) line += " " + key + "=" + ToText(value);
    Log::Message(std::move(line));
}

}  // namespace Analytics
