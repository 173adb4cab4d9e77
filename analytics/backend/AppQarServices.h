#pragma once

#include "analytics/backend/IQarServices.h"
#include "analytics/backend/IQarUtils.h"
#include "analytics/backend/QarServiceSet.h"
#include "analytics/backend/QarWorkers.h"
#include "analytics/backend/RequestQarHelper.h"
#include "analytics/backend/SessionQarService.h"

#include "engine/core/PreferenceStore.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Analytics::Backend {

// Keeps the server URL (read by the URL builder on any thread, so it is guarded) and begins the
// first session at start.
class InitializationQarService final : public IInitializationQarService {
public:
    [[nodiscard]] std::optional<std::string> ServerUrl() override;
    // Keeps the value, then throws std::invalid_argument "Server URL is required." when it is
    // absent or empty.
    void Begin(const std::optional<std::string>& serverUrl) override;
    void SetDefaults(const QarConfigModel& configModel, SessionQarService* sessionQarService) override;
    // Throws std::invalid_argument while no server URL is known.
    [[nodiscard]] std::string GetBaseUrl() override;

private:
    std::mutex mutex_;
    std::optional<std::string> serverUrl_;
};

// The device id sent with every request, kept in the "DeviceID" preference. Workers read it when
// requests take their path parameters while the main thread may replace it: the text is guarded
// and handed out as a copy, so a reader sees the old id or the new one, whole.
class DeviceIdQarService final : public IDeviceIdQarService {
public:
    DeviceIdQarService(std::shared_ptr<SessionQarService> sessionQarService, std::shared_ptr<IEventQarService> eventQarService,
                       std::shared_ptr<IQarUtils> qarUtils, Engine::Core::PreferenceStore& preferences);

    [[nodiscard]] std::optional<std::string> DeviceId() override;
    void InitDeviceId(const std::optional<std::string>& deviceId) override;
    void ChangeDeviceIdAndEndCurrentSessionAsync(const std::string& deviceId) override;
    void ChangeDeviceIdAndMergeSessionDataAsync(const std::string& deviceId) override;
    void UpdateDeviceId(const std::string& newDeviceId) override;

private:
    std::mutex mutex_;
    std::optional<std::string> deviceId_;
    std::shared_ptr<SessionQarService> _sessionQarService;
    std::shared_ptr<IEventQarService> _eventQarService;
    std::shared_ptr<IQarUtils> _qarUtils;
    Engine::Core::PreferenceStore& preferences_;
};

// Collects user-property changes, the last one of each key, and PUTs them as one array.
class UserDetailsQarService final : public IUserDetailsQarService {
public:
    UserDetailsQarService(std::shared_ptr<RequestQarHelper> requestQarHelper, std::shared_ptr<IQarUtils> qarUtils)
        : _requestQarHelper(std::move(requestQarHelper)), _qarUtils(std::move(qarUtils)) {}

    void SaveAsync() override;
    void Set(const std::string& key, const Json& value) override;
    void SetOnce(const std::string& key, const Json& value) override;
    void Increment(const std::string& key) override;
    void IncrementBy(const std::string& key, std::int64_t value) override;
    void Multiply(const std::string& key, std::int64_t value) override;
    void Max(const std::string& key, std::int64_t value) override;
    void Min(const std::string& key, std::int64_t value) override;

private:
    void AddToUserPropertyUpdates(const std::string& key, UserPropertyUpdate::Operator op, Json value);

    // In the order keys were first changed; a later change of a key replaces it in place.
    std::vector<UserPropertyUpdate> _userPropertyUpdatesDict;
    std::shared_ptr<RequestQarHelper> _requestQarHelper;
    std::shared_ptr<IQarUtils> _qarUtils;
};

// Fetches the remote configuration and keeps the last one in the "Configs" table for the runs
// where the fetch fails. Answers are parsed before they are stored: only a JSON object replaces
// the stored configuration.
class RemoteConfigQarService final : public IRemoteConfigQarService, public std::enable_shared_from_this<RemoteConfigQarService> {
public:
    RemoteConfigQarService(std::shared_ptr<RequestQarHelper> requestQarHelper, std::shared_ptr<IQarUtils> qarUtils,
                           std::shared_ptr<Dao<ConfigEntity>> configDao)
        : _requestQarHelper(std::move(requestQarHelper)), _qarUtils(std::move(qarUtils)), _configDao(std::move(configDao)) {}

    [[nodiscard]] std::optional<Json> Configs() override { return configs_; }
    // The answer arrives on the main thread.
    void InitConfig() override;
    // The server URL's "o/sdk?" with the device id and the query, each key and value escaped.
    [[nodiscard]] std::string BuildGetRequest(const std::vector<std::pair<std::string, std::optional<std::string>>>& queryParams);
    // What the answer handler does with an answer; for the fetch and for tests.
    void HandleAnswer(const QarResponse& response);

private:
    std::optional<Json> configs_;
    std::string _requestStringBuilder;
    std::shared_ptr<RequestQarHelper> _requestQarHelper;
    std::shared_ptr<IQarUtils> _qarUtils;
    std::shared_ptr<Dao<ConfigEntity>> _configDao;
};

class PurchaseQarService final : public IPurchaseQarService {
public:
    PurchaseQarService(std::shared_ptr<IQarUtils> qarUtils, std::shared_ptr<RequestQarHelper> requestQarHelper, std::string appVersion,
                       std::string platformName)
        : _qarUtils(std::move(qarUtils)), _requestQarHelper(std::move(requestQarHelper)), appVersion_(std::move(appVersion)),
          platformName_(std::move(platformName)) {}
    void RecordPurchase(QarPurchaseModel& model, Response response) override;
    void GetPurchasesCount(const std::string& productId, Response response) override;

private:
    std::shared_ptr<IQarUtils> _qarUtils;
    std::shared_ptr<RequestQarHelper> _requestQarHelper;
    std::string appVersion_, platformName_;
};

class BalanceQarService final : public IBalanceQarService {
public:
    BalanceQarService(std::shared_ptr<IQarUtils> qarUtils, std::shared_ptr<RequestQarHelper> requestQarHelper,
                      std::shared_ptr<IQarClock> clock, std::string appVersion, std::string platformName)
        : _qarUtils(std::move(qarUtils)), _requestQarHelper(std::move(requestQarHelper)), clock_(std::move(clock)),
          appVersion_(std::move(appVersion)), platformName_(std::move(platformName)) {}
    void RecordChangeVirtualCurrencyBalance(const std::string& virtualCurrency, std::int64_t delta,
                                            const std::optional<std::string>& source,
                                            const std::optional<std::string>& sourceArgument) override;

private:
    std::shared_ptr<IQarUtils> _qarUtils;
    std::shared_ptr<RequestQarHelper> _requestQarHelper;
    std::shared_ptr<IQarClock> clock_;
    std::string appVersion_, platformName_;
};

class ThirdPartyIdQarService final : public IThirdPartyIdQarService {
public:
    ThirdPartyIdQarService(std::shared_ptr<IQarUtils> qarUtils, std::shared_ptr<RequestQarHelper> requestQarHelper)
        : _qarUtils(std::move(qarUtils)), _requestQarHelper(std::move(requestQarHelper)) {}
    void SetAppmetricaDeviceId(const std::string& id) override;

private:
    std::shared_ptr<IQarUtils> _qarUtils;
    std::shared_ptr<RequestQarHelper> _requestQarHelper;
};

// Country, city, location and address as the app gives them; no request carries them.
class OptionalParametersQarService final : public OptionalParametersStore {
public:
    void SetLocation(double latitude, double longitude) override;
    void DisableLocation() override { location_ = std::string(); }
};

}  // namespace Analytics::Backend
