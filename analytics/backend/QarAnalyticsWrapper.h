/*
 * Declares implementations of the analytics service interfaces that log instead of sending, and
 * the component that creates them. QarAnalyticsWrapper makes one of each at Start and keeps them
 * in its QarServiceSet base, which QarAnalytics shares. A call ends when its method returns, and
 * nothing arrives later through a response. Queries give fixed answers, such as no device id and
 * no configs, except the server URL, which reads back what Begin was given. Calling code must
 * therefore cope with null values and with responses that do not come.
 */
#pragma once

#include "analytics/backend/IQarServices.h"
#include "analytics/backend/InputObserver.h"
#include "analytics/backend/QarServiceSet.h"

#include "engine/core/Component.h"

#include <memory>
#include <optional>
#include <string>

namespace Analytics::Backend {

// Logging-only twins of the backend client's services, for builds that must not talk to the
// backend: each operation writes one ordinary log line with its arguments and does nothing else.

class CrushReportsQarServiceWrapper final : public ICrushReportsQarService {
public:
    // Writes nothing, unlike its neighbours: a handler of log messages that itself logged would
    // set itself off again once subscribed to the log.
    void LogCallback(const std::string&, const std::string&, Engine::Core::LogType) override {}
    void SendCrashReportAsync(const std::string& message, const std::string& stackTrace, Engine::Core::LogType type,
                              const std::optional<Json>& segments, bool nonfatal) override;
    void SendCrashReportAsync(const std::string& message, const std::string& stackTrace, Engine::Core::LogType type,
                              const std::optional<Json>& segments) override;
    void AddBreadcrumbs(const std::string& value) override;
};

class DeviceIdQarServiceWrapper final : public IDeviceIdQarService {
public:
    // Stays null even after InitDeviceId or one of the change calls, since those only log the id
    // and do not keep it.
    [[nodiscard]] std::optional<std::string> DeviceId() override { return std::nullopt; }
    void InitDeviceId(const std::optional<std::string>& deviceId) override;
    void ChangeDeviceIdAndEndCurrentSessionAsync(const std::string& deviceId) override;
    void ChangeDeviceIdAndMergeSessionDataAsync(const std::string& deviceId) override;
    void UpdateDeviceId(const std::string& newDeviceId) override;
};

class EventQarServiceWrapper final : public IEventQarService {
public:
    // In the RecordEventAsync overloads useNumberInSameSession has no effect and is not printed,
    // so the log cannot tell which value the caller passed.
    void RecordEventAsync(std::shared_ptr<QarEventModel> event, bool useNumberInSameSession) override;
    void RecordEventAsync(const std::optional<std::string>& key, bool useNumberInSameSession) override;
    void RecordEventAsync(const std::optional<std::string>& key, const SegmentModel& segmentation, bool useNumberInSameSession,
                          std::optional<std::int32_t> count, std::optional<double> sum, std::optional<double> duration) override;
    void RecordEventAsync(const std::optional<std::string>& key, const std::optional<Json>& segmentation,
                          bool useNumberInSameSession, std::optional<std::int32_t> count, std::optional<double> sum,
                          std::optional<double> duration) override;
    // The flag is printed but changes nothing. No events are stored by the record calls, so there
    // is nothing to report here.
    void ReportAllRecordedViewEventsAsync(bool addToRequestQueue) override;
    void ReportAllRecordedNonViewEventsAsync(bool addToRequestQueue) override;
    void ReportMultipleEventsAsync(const std::vector<std::shared_ptr<QarEventModel>>& events) override;
    void ReportCustomEventAsync(const std::optional<std::string>& key, const std::optional<Json>& segmentation,
                                std::optional<std::int32_t> count, std::optional<double> sum,
                                std::optional<double> duration) override;
};

class InitializationQarServiceWrapper final : public IInitializationQarService {
public:
    // Null until Begin has been called with a URL.
    [[nodiscard]] std::optional<std::string> ServerUrl() override { return serverUrl_; }
    // Keeps the URL without any check.
    void Begin(const std::optional<std::string>& serverUrl) override;
    // Begins no session.
    void SetDefaults(const QarConfigModel& configModel, SessionQarService* sessionQarService) override;
    [[nodiscard]] std::string GetBaseUrl() override;

private:
    std::optional<std::string> serverUrl_;
};

class OptionalParametersQarServiceWrapper final : public OptionalParametersStore {
public:
    // Leaves its result in the base class's location_ and not in the log.
    void SetLocation(double latitude, double longitude) override;
    // Logs only: the location stays.
    void DisableLocation() override;
};

class RemoteConfigQarServiceWrapper final : public IRemoteConfigQarService {
public:
    // Null before and after InitConfig, so callers have to fall back on their own defaults.
    [[nodiscard]] std::optional<Json> Configs() override { return std::nullopt; }
    void InitConfig() override;
};

class StarRatingQarServiceWrapper final : public IStarRatingQarService {
public:
    // The rating is logged as given, without a range check.
    void ReportStarRatingAsync(const std::string& platform, const std::string& appVersion, std::int32_t rating) override;
};

// Keeps no user properties: Increment, Multiply, Max and the rest log their operand, not a
// resulting value, and SetOnce logs again on each call for the same key.
class UserDetailsQarServiceWrapper final : public IUserDetailsQarService {
public:
    void SaveAsync() override;
    void Set(const std::string& key, const Json& value) override;
    void SetOnce(const std::string& key, const Json& value) override;
    void Increment(const std::string& key) override;
    void IncrementBy(const std::string& key, std::int64_t value) override;
    void Multiply(const std::string& key, std::int64_t value) override;
    void Max(const std::string& key, std::int64_t value) override;
    void Min(const std::string& key, std::int64_t value) override;
};

class ViewQarServiceWrapper final : public IViewQarService {
public:
    void RecordOpenViewAsync(const std::optional<std::string>& name, bool hasSessionBegunWithView) override;
    void RecordCloseViewAsync(const std::optional<std::string>& name, bool hasSessionBegunWithView) override;
};

class PurchaseQarServiceWrapper final : public IPurchaseQarService {
public:
    // Without an argument the version is empty, and RecordPurchase then blanks the model's
    // AppVersion. QarAnalyticsWrapper passes the application's version.
    explicit PurchaseQarServiceWrapper(std::string appVersion = {}) : appVersion_(std::move(appVersion)) {}
    // Sets the model's app version; the response is never called.
    void RecordPurchase(QarPurchaseModel& model, Response response) override;
    // The product id is not logged and the response is not called, so a caller must not wait for a
    // count.
    void GetPurchasesCount(const std::string& productId, Response response) override;

private:
    std::string appVersion_;
};

class BalanceQarServiceWrapper final : public IBalanceQarService {
public:
    void RecordChangeVirtualCurrencyBalance(const std::string& virtualCurrency, std::int64_t delta,
                                            const std::optional<std::string>& source,
                                            const std::optional<std::string>& sourceArgument) override;
};

class ThirdPartyIdQarServiceWrapper final : public IThirdPartyIdQarService {
public:
    void SetAppmetricaDeviceId(const std::string& id) override;
};

// The twin of QarAnalytics with the same interface: opens no store, begins no session, hooks no
// log, keeps no queue and sends nothing. Which of the two a scene holds is the scene's choice.
class QarAnalyticsWrapper final : public Engine::Core::Copyable<QarAnalyticsWrapper, Engine::Core::Behaviour>, public QarServiceSet {
public:
    // Has to be spelled out, because declaring the copy constructor below stops the compiler from
    // supplying a default one.
    QarAnalyticsWrapper() = default;
    // Written by hand because the unique_ptr member would leave the implicit copy constructor
    // deleted. QarServiceSet is not named in the initialiser list, so it is default-constructed
    // and the original's services are not shared with the copy.
    QarAnalyticsWrapper(const QarAnalyticsWrapper&) : Copyable() {}  // the copy makes its own twins at start

    void ReportAll() override;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Set in Start and polled in Update. It belongs to this component alone and is not carried
    // over to a copy.
    std::unique_ptr<IInputObserver> _inputObserver;
};

}  // namespace Analytics::Backend
