/*
 * Sets out the abstract services through which the game talks to the analytics backend, and the
 * front that hands them out. Most operations return nothing, so a caller learns of no failure from
 * the return value; purchases answer through a callback instead. At start the client gives the
 * server URL to the initialization service, then sets up the device id, then passes on the
 * configuration defaults. The interfaces hold no state, and their virtual destructors let an
 * implementation be destroyed through its interface.
 */
#pragma once

#include "analytics/backend/QarModels.h"
#include "analytics/backend/QarResponse.h"

#include "engine/core/Log.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Analytics::Backend {

// A forward declaration is enough, because SetDefaults takes only a pointer; the session service's
// header stays out of every user of these interfaces.
class SessionQarService;

// The services of the backend client, each with its real implementation and a logging-only twin.
// A segmentation given as a map is a JSON object; values of user properties are any JSON value.

class ICrushReportsQarService {
public:
    virtual ~ICrushReportsQarService() = default;
    // Called from the client's log hook for log messages of whatever type, so choosing which ones
    // matter is up to the implementation. The client swallows what it throws and ignores messages
    // logged on the same thread while it runs.
    virtual void LogCallback(const std::string& message, const std::string& stackTrace, Engine::Core::LogType type) = 0;
    virtual void SendCrashReportAsync(const std::string& message, const std::string& stackTrace, Engine::Core::LogType type,
                                      const std::optional<Json>& segments, bool nonfatal) = 0;
    // Leaves out the nonfatal flag, so the implementation decides how such a report is classed.
    virtual void SendCrashReportAsync(const std::string& message, const std::string& stackTrace, Engine::Core::LogType type,
                                      const std::optional<Json>& segments) = 0;
    virtual void AddBreadcrumbs(const std::string& value) = 0;
};

class IDeviceIdQarService {
public:
    virtual ~IDeviceIdQarService() = default;
    // The URL helper asks for this again whenever it needs the id, so a changed id takes effect
    // without rebuilding anything. Absent means there is no id yet.
    [[nodiscard]] virtual std::optional<std::string> DeviceId() = 0;
    // The client passes no id at start, so the implementation must be able to settle on one by
    // itself.
    virtual void InitDeviceId(const std::optional<std::string>& deviceId) = 0;
    virtual void ChangeDeviceIdAndEndCurrentSessionAsync(const std::string& deviceId) = 0;
    virtual void ChangeDeviceIdAndMergeSessionDataAsync(const std::string& deviceId) = 0;
    virtual void UpdateDeviceId(const std::string& newDeviceId) = 0;
};

class IEventQarService {
public:
    virtual ~IEventQarService() = default;
    virtual void RecordEventAsync(std::shared_ptr<QarEventModel> event, bool useNumberInSameSession) = 0;
    virtual void RecordEventAsync(const std::optional<std::string>& key, bool useNumberInSameSession) = 0;
    // Count, sum and duration are optional so that "not given" stays distinct from zero.
    virtual void RecordEventAsync(const std::optional<std::string>& key, const SegmentModel& segmentation,
                                  bool useNumberInSameSession, std::optional<std::int32_t> count, std::optional<double> sum,
                                  std::optional<double> duration) = 0;
    virtual void RecordEventAsync(const std::optional<std::string>& key, const std::optional<Json>& segmentation,
                                  bool useNumberInSameSession, std::optional<std::int32_t> count, std::optional<double> sum,
                                  std::optional<double> duration) = 0;
    // The client passes true here when the game is paused, loses focus or quits.
    virtual void ReportAllRecordedViewEventsAsync(bool addToRequestQueue) = 0;
    virtual void ReportAllRecordedNonViewEventsAsync(bool addToRequestQueue) = 0;
    virtual void ReportMultipleEventsAsync(const std::vector<std::shared_ptr<QarEventModel>>& events) = 0;
    virtual void ReportCustomEventAsync(const std::optional<std::string>& key, const std::optional<Json>& segmentation,
                                        std::optional<std::int32_t> count, std::optional<double> sum,
                                        std::optional<double> duration) = 0;
};

class IInitializationQarService {
public:
    virtual ~IInitializationQarService() = default;
    // Absent is read as an empty URL by the client, and the URL builders throw on an empty one.
    [[nodiscard]] virtual std::optional<std::string> ServerUrl() = 0;
    virtual void Begin(const std::optional<std::string>& serverUrl) = 0;
    // The session service is passed as a plain pointer and is not owned here; the client keeps it
    // alive through its own shared pointer.
    virtual void SetDefaults(const QarConfigModel& configModel, SessionQarService* sessionQarService) = 0;
    [[nodiscard]] virtual std::string GetBaseUrl() = 0;
};

// Each getter is absent when there is no value to give. The location goes in as two numbers but is
// read back as one text.
class IOptionalParametersQarService {
public:
    virtual ~IOptionalParametersQarService() = default;
    [[nodiscard]] virtual std::optional<std::string> CountryCode() const = 0;
    [[nodiscard]] virtual std::optional<std::string> City() const = 0;
    [[nodiscard]] virtual std::optional<std::string> Location() const = 0;
    [[nodiscard]] virtual std::optional<std::string> IPAddress() const = 0;
    virtual void SetCountryCode(const std::string& country_code) = 0;
    virtual void SetCity(const std::string& city) = 0;
    virtual void SetLocation(double latitude, double longitude) = 0;
    virtual void SetIPAddress(const std::string& ip_address) = 0;
    virtual void DisableLocation() = 0;
};

class IRemoteConfigQarService {
public:
    virtual ~IRemoteConfigQarService() = default;
    // Absent is distinct from an empty JSON object: the first means there is no configuration to
    // read, the second one without entries.
    [[nodiscard]] virtual std::optional<Json> Configs() = 0;
    virtual void InitConfig() = 0;
};

class IStarRatingQarService {
public:
    virtual ~IStarRatingQarService() = default;
    virtual void ReportStarRatingAsync(const std::string& platform, const std::string& appVersion, std::int32_t rating) = 0;
};

// Set and SetOnce take any JSON value, while the arithmetic operations take 64-bit whole numbers;
// a fractional value can go only through the first two.
class IUserDetailsQarService {
public:
    virtual ~IUserDetailsQarService() = default;
    virtual void SaveAsync() = 0;
    virtual void Set(const std::string& key, const Json& value) = 0;
    virtual void SetOnce(const std::string& key, const Json& value) = 0;
    virtual void Increment(const std::string& key) = 0;
    virtual void IncrementBy(const std::string& key, std::int64_t value) = 0;
    virtual void Multiply(const std::string& key, std::int64_t value) = 0;
    virtual void Max(const std::string& key, std::int64_t value) = 0;
    virtual void Min(const std::string& key, std::int64_t value) = 0;
};

// Open and close belong together by name, since the real service keeps the start time of a view
// under its name.
class IViewQarService {
public:
    virtual ~IViewQarService() = default;
    virtual void RecordOpenViewAsync(const std::optional<std::string>& name, bool hasSessionBegunWithView) = 0;
    virtual void RecordCloseViewAsync(const std::optional<std::string>& name, bool hasSessionBegunWithView) = 0;
};

class IPurchaseQarService {
public:
    using Response = std::function<void(const QarResponse&)>;
    virtual ~IPurchaseQarService() = default;
    // The model is a mutable reference, so the implementation may write to it. Answers that arrive
    // after the client has shut down are dropped, so a caller must not rely on the callback being
    // run.
    virtual void RecordPurchase(QarPurchaseModel& model, Response response) = 0;
    virtual void GetPurchasesCount(const std::string& productId, Response response) = 0;
};

class IBalanceQarService {
public:
    virtual ~IBalanceQarService() = default;
    // Takes the signed change, not the resulting balance: going from 100 to 70 is a delta of -30.
    virtual void RecordChangeVirtualCurrencyBalance(const std::string& virtualCurrency, std::int64_t delta,
                                                    const std::optional<std::string>& source,
                                                    const std::optional<std::string>& sourceArgument) = 0;
};

class IThirdPartyIdQarService {
public:
    virtual ~IThirdPartyIdQarService() = default;
    virtual void SetAppmetricaDeviceId(const std::string& id) = 0;
};

// The front of the backend client. A service is null until the client has started.
class IQarAnalytics {
public:
    virtual ~IQarAnalytics() = default;
    // Shared ownership lets a caller keep a service beyond the client's shutdown, but the request
    // helper and workers behind it have been stopped by then. Asking the front again at each use
    // also avoids holding on to a null fetched before the start.
    [[nodiscard]] virtual std::shared_ptr<ICrushReportsQarService> CrushReports() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IDeviceIdQarService> Device() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IEventQarService> Events() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IInitializationQarService> Initialization() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IOptionalParametersQarService> OptionalParameters() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IRemoteConfigQarService> RemoteConfigs() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IStarRatingQarService> StarRating() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IUserDetailsQarService> UserDetails() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IViewQarService> Views() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IPurchaseQarService> Purchases() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IBalanceQarService> Balance() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IThirdPartyIdQarService> ThirdParty() const = 0;
    // Does nothing before the services exist. Otherwise it reports the stored view events first
    // and the other events after them.
    virtual void ReportAll() = 0;
};

}  // namespace Analytics::Backend
