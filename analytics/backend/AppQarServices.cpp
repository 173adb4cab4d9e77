/*
 * Implements the small services that turn app calls into backend requests and keep the values
 * later requests need. Begin has to store a server URL before GetBaseUrl can answer. The user,
 * purchase, balance and third-party services build a URL and hand it to the request helper,
 * logging an exception instead of passing it to the app. The remote configuration flows the other
 * way: its answer is parsed, held in memory and stored as the fallback for a failed fetch.
 */
#include "analytics/backend/AppQarServices.h"

#include "analytics/backend/Constants.h"
#include "analytics/backend/Converter.h"
#include "analytics/backend/QarTime.h"
#include "analytics/backend/QarUtils.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Analytics::Backend {

namespace {

using Engine::Core::Log;

// Outside the reporting services' callers: a request that cannot be addressed is logged.
template <class F>
void Addressed(const char* service, F&& send) {
    // The URL is built inside send, so a throw from the URL builder ends here too. Only exceptions
    // raised during the call itself are caught; a failure that comes later is not seen here.
    try {
        send();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[{}] Can't send the request: {}", service, error.what()));
    }
}

}  // namespace

std::optional<std::string> InitializationQarService::ServerUrl() {
    std::lock_guard lock(mutex_);
    return serverUrl_;
}

void InitializationQarService::Begin(const std::optional<std::string>& serverUrl) {
    {
        std::lock_guard lock(mutex_);
        serverUrl_ = serverUrl;
    }
    if (!serverUrl || serverUrl->empty()) throw std::invalid_argument("Server URL is required.");
}

// A null session service is accepted and starts nothing, as does manual session handling.
void InitializationQarService::SetDefaults(const QarConfigModel& configModel, SessionQarService* sessionQarService) {
    if (!configModel.EnableManualSessionHandling && sessionQarService) sessionQarService->ExecuteBeginSession();
}

std::string InitializationQarService::GetBaseUrl() {
    // Works on a copy, so the mutex is free again before the checks. The two endings keep the join
    // at one slash: "host/" gives "host/i?" and "host" gives "host/i?" as well.
    const auto url = ServerUrl();
    if (!url || url->empty()) throw std::invalid_argument("[InitializationQarService] The server URL is not set");
    return url->ends_with('/') ? *url + "i?" : *url + "/i?";
}

DeviceIdQarService::DeviceIdQarService(std::shared_ptr<SessionQarService> sessionQarService,
                                       std::shared_ptr<IEventQarService> eventQarService, std::shared_ptr<IQarUtils> qarUtils,
                                       Engine::Core::PreferenceStore& preferences)
    : _sessionQarService(std::move(sessionQarService)),
      _eventQarService(std::move(eventQarService)),
      _qarUtils(std::move(qarUtils)),
      preferences_(preferences) {}

std::optional<std::string> DeviceIdQarService::DeviceId() {
    std::lock_guard lock(mutex_);
    return deviceId_;
}

// The first usable id wins: the stored preference, the id already in memory, the argument, then a
// generated one. An id passed in therefore does not replace a stored one; the ChangeDeviceId
// methods do that.
void DeviceIdQarService::InitDeviceId(const std::optional<std::string>& deviceId) {
    const std::optional<std::string> stored = preferences_.GetString(Constants::DeviceIDKey);
    const bool storedUsable = !_qarUtils->IsNullEmptyOrWhitespace(stored);
    std::string id;
    if (storedUsable) id = *stored;
    else if (const auto current = DeviceId(); !_qarUtils->IsNullEmptyOrWhitespace(current)) id = *current;
    else if (!_qarUtils->IsNullEmptyOrWhitespace(deviceId)) id = *deviceId;
    else id = _qarUtils->GetUniqueDeviceId();
    {
        // Locked only for the assignment. DeviceId() above takes the same non-recursive mutex, so
        // calling it with the lock held would deadlock.
        std::lock_guard lock(mutex_);
        deviceId_ = id;
    }
    // A usable stored id is left alone; otherwise the chosen one is saved, so the next run finds
    // it first.
    if (!storedUsable) {
        preferences_.SetString(Constants::DeviceIDKey, id);
        preferences_.Save();
    }
}

void DeviceIdQarService::UpdateDeviceId(const std::string& newDeviceId) {
    {
        std::lock_guard lock(mutex_);
        deviceId_ = newDeviceId;
    }
    preferences_.SetString(Constants::DeviceIDKey, newDeviceId);
    preferences_.Save();
}

// The order matters: recorded events are reported and the old session ended under the old id, and
// the new session begins only once the new id is in place.
void DeviceIdQarService::ChangeDeviceIdAndEndCurrentSessionAsync(const std::string& deviceId) {
    _eventQarService->ReportAllRecordedViewEventsAsync(true);
    _eventQarService->ReportAllRecordedNonViewEventsAsync(true);
    // The end takes its path parameters when it starts, before the id changes.
    _sessionQarService->ExecuteEndSession(false);
    UpdateDeviceId(deviceId);
    _sessionQarService->ExecuteBeginSession();
}

// Swaps the id alone: no events are reported and the session is neither ended nor begun, so it
// goes on under the new id.
void DeviceIdQarService::ChangeDeviceIdAndMergeSessionDataAsync(const std::string& deviceId) { UpdateDeviceId(deviceId); }

// A later change replaces the pending one whole, operator included; values are not combined.
// IncrementBy with 2 and then 3 on one key leaves a single increment of 3.
void UserDetailsQarService::AddToUserPropertyUpdates(const std::string& key, UserPropertyUpdate::Operator op, Json value) {
    UserPropertyUpdate update{key, {op, std::move(value)}};
    for (auto& pending : _userPropertyUpdatesDict) {
        if (pending.Key == key) {
            pending = std::move(update);
            return;
        }
    }
    _userPropertyUpdatesDict.push_back(std::move(update));
}

void UserDetailsQarService::Set(const std::string& key, const Json& value) {
    AddToUserPropertyUpdates(key, UserPropertyUpdate::Operator::Set, value);
}
void UserDetailsQarService::SetOnce(const std::string& key, const Json& value) {
    AddToUserPropertyUpdates(key, UserPropertyUpdate::Operator::SetOnce, value);
}
void UserDetailsQarService::Increment(const std::string& key) { AddToUserPropertyUpdates(key, UserPropertyUpdate::Operator::Inc, 1); }
void UserDetailsQarService::IncrementBy(const std::string& key, std::int64_t value) {
    AddToUserPropertyUpdates(key, UserPropertyUpdate::Operator::Inc, value);
}
void UserDetailsQarService::Multiply(const std::string& key, std::int64_t value) {
    AddToUserPropertyUpdates(key, UserPropertyUpdate::Operator::Mul, value);
}
void UserDetailsQarService::Max(const std::string& key, std::int64_t value) {
    AddToUserPropertyUpdates(key, UserPropertyUpdate::Operator::Max, value);
}
void UserDetailsQarService::Min(const std::string& key, std::int64_t value) {
    AddToUserPropertyUpdates(key, UserPropertyUpdate::Operator::Min, value);
}

// The array is a copy taken before sending, so the pending list can be cleared at once. It is
// cleared even when the request could not be addressed, and an empty list still sends an empty
// array.
void UserDetailsQarService::SaveAsync() {
    Json updates = Json::array();
    for (const auto& update : _userPropertyUpdatesDict) updates.push_back(update);
    Addressed("UserDetailsQarService", [&] {
        _requestQarHelper->ProcessRequest(RequestType::Put, _qarUtils->GetUserDetailsInputUrl(), RequestQarHelper::ToJson(updates),
                                          false);
    });
    _userPropertyUpdatesDict.clear();
}

std::string RemoteConfigQarService::BuildGetRequest(const std::vector<std::pair<std::string, std::optional<std::string>>>& queryParams) {
    using Engine::Core::Application;
    _requestStringBuilder.clear();
    for (const auto& [key, value] : _qarUtils->GetAppKeyAndDeviceIdParams()) {
        // The pair "app_key" is the one written without "&", so it has to come first in the list.
        // Pairs app_key=a and x=b with the query method=m give "app_key=a&x=b&method=m", and the
        // URL is then put in front.
        if (key != "app_key") _requestStringBuilder += '&';
        _requestStringBuilder += fmt::format("{}={}", Application::EscapeURL(key), Application::EscapeURL(value.value_or("")));
    }
    for (const auto& [key, value] : queryParams) {
        // A query pair without a value is left out, whereas an absent value in the loop above is
        // written as "key=".
        if (key.empty() || !value) continue;
        _requestStringBuilder += fmt::format("&{}={}", Application::EscapeURL(key), Application::EscapeURL(*value));
    }
    _requestStringBuilder.insert(0, _qarUtils->GetRemoteConfigOutputUrl());
    return _requestStringBuilder;
}

// The callback holds a weak pointer, so a pending fetch does not keep the service alive and an
// answer that arrives after its end is dropped. This needs the service to be owned by a
// shared_ptr.
void RemoteConfigQarService::InitConfig() {
    std::string url;
    try {
        url = BuildGetRequest({{"method", "fetch_remote_config"}});
    } catch (const std::exception& error) {
        Log::Error(std::string("[RemoteConfigQarService] Can't fetch the remote configuration: ") + error.what());
        return;
    }
    // The query carries the device id; the path parameters would land inside its last value.
    _requestQarHelper->GetWithoutParamsAsync(url, [weak = weak_from_this()](const QarResponse& response) {
        if (auto self = weak.lock()) self->HandleAnswer(response);
    });
}

void RemoteConfigQarService::HandleAnswer(const QarResponse& response) {
    if (response.IsSuccess()) {
        Json parsed;
        try {
            // Parsed into a local first: if this throws, both configs_ and the stored row stay as
            // they were.
            parsed = Converter::ConvertJsonToDictionary(response.Data.value_or(""));
        } catch (const std::exception& error) {
            Log::Error(std::string("[RemoteConfigQarService] The remote configuration is not a JSON object and is not kept: ") +
                       error.what());
            return;
        }
        configs_ = std::move(parsed);
        try {
            // Old rows go before the new one is saved, so the fallback below can simply take the
            // front row. A store error is only logged, and the configuration in memory stays in
            // use.
            _configDao->RemoveAll();
            (void)_configDao->Save(ConfigEntity(_configDao->GenerateNewId(), *response.Data));
        } catch (const StoreError& error) {
            Log::Error(std::string("[RemoteConfigQarService] Can't keep the remote configuration: ") + error.what());
        }
        return;
    }
    // Reached only when the fetch failed. With nothing stored, or a stored text that does not
    // parse, configs_ keeps its earlier value.
    const auto stored = _configDao->LoadAll();
    if (stored.empty()) return;
    try {
        configs_ = Converter::ConvertJsonToDictionary(stored.front().Json);
        Log::Message(fmt::format("Configs: {}", configs_->size()));
    } catch (const std::exception&) {
        _configDao->Discard(stored.front().Id, "is not a JSON object");
    }
}

// Changes the caller's model: the app version is always overwritten, the platform only filled in
// when absent or empty.
void PurchaseQarService::RecordPurchase(QarPurchaseModel& model, Response response) {
    model.AppVersion = appVersion_;
    if (!model.RuntimePlatform || model.RuntimePlatform->empty()) model.RuntimePlatform = platformName_;
    Addressed("PurchaseQarService", [&] { _requestQarHelper->PostAsync(_qarUtils->GetPurchaseInputUrl(), Json(model), response, false); });
}

void PurchaseQarService::GetPurchasesCount(const std::string& productId, Response response) {
    Addressed("PurchaseQarService", [&] {
        // The product id becomes one path segment, so it is escaped to keep a "/" inside it from
        // adding a path level.
        _requestQarHelper->GetAsync(_qarUtils->GetPurchaseInputUrl() + "/count/" + EscapePathSegment(productId), response, false);
    });
}

void BalanceQarService::RecordChangeVirtualCurrencyBalance(const std::string& virtualCurrency, std::int64_t delta,
                                                           const std::optional<std::string>& source,
                                                           const std::optional<std::string>& sourceArgument) {
    // An absent source or argument leaves its key out instead of sending null: a delta of -5 with
    // neither gives only "vc", "d", "ts", "appv" and "rp". The time is taken at the call, in UTC
    // milliseconds.
    Json body = Json::object();
    body["vc"] = virtualCurrency;
    body["d"] = delta;
    if (source) body["s"] = *source;
    if (sourceArgument) body["arg"] = *sourceArgument;
    body["ts"] = ToUnixMilliseconds(clock_->UtcNow());
    body["appv"] = appVersion_;
    body["rp"] = platformName_;
    Addressed("BalanceQarService", [&] {
        _requestQarHelper->ProcessRequest(RequestType::Post, _qarUtils->GetBalanceInputUrl(), RequestQarHelper::ToJson(body), true);
    });
}

// The id travels in the path, escaped; the body is just the JSON literal null.
void ThirdPartyIdQarService::SetAppmetricaDeviceId(const std::string& id) {
    Addressed("ThirdPartyIdQarService", [&] {
        _requestQarHelper->ProcessRequest(RequestType::Post,
                                          _qarUtils->GetThirdPartyInputUrl() + "/appmetrica/deviceid/" + EscapePathSegment(id), "null",
                                          true);
    });
}

void OptionalParametersQarService::SetLocation(double latitude, double longitude) {
    // Latitude comes first: 52.5 and 13.25 give "52.5,13.25". This format ignores the locale, so
    // the comma can only be the separator.
    location_ = fmt::format("{},{}", latitude, longitude);
}

}  // namespace Analytics::Backend
