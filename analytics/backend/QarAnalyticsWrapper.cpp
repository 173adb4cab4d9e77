/*
 * Turns calls on the analytics services into messages in the engine log and sends nothing. A
 * service method formats its arguments through the Text and Entries helpers and hands the result
 * to Line, so even the Async methods have finished when they return. Little state is kept: the
 * server URL, the location text and the app version stamped on purchases. The component at the end
 * creates the services in Start; its ReportAll calls into them, so it does nothing before Start
 * has run.
 */
#include "analytics/backend/QarAnalyticsWrapper.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <fmt/format.h>

namespace Analytics::Backend {

namespace {

using Engine::Core::Log;

// The argument's type picks the Text overload. Do not pass a string literal: a const char*
// converts to bool in preference to an optional string, so it would print True.
std::string Text(bool value) { return value ? "True" : "False"; }
// A missing value becomes an empty string, so a null key and an empty key look the same in the
// log.
std::string Text(const std::optional<std::string>& value) { return value.value_or(""); }
// Serves the numeric optionals: a count of 3 gives "3", a null count leaves nothing after its
// label. The plain overloads for strings and Json win over this template when both match.
template <class T>
std::string Text(const std::optional<T>& value) {
    return value ? fmt::format("{}", *value) : std::string();
}
// A map other than a segmentation is written as its type, not its entries.
std::string Text(const std::optional<Json>& map) { return map ? std::string("Analytics::Backend::Json") : std::string(); }
// Writes the entries themselves, unlike Text for the same type. A null map, or a Json value that
// is not an object, such as an array, gives an empty string without building a SegmentModel.
std::string Entries(const std::optional<Json>& map) { return map && map->is_object() ? SegmentModel(*map).ToString() : std::string(); }

// The single way out to the log here. Everything goes out as an ordinary message, so a crash
// report of an error type does not show up as an error.
void Line(const std::string& text) { Log::Message(text); }

}  // namespace

// The segments and the nonfatal flag do not reach the log. The log type appears only as text at
// the end, after the message and the stack trace.
void CrushReportsQarServiceWrapper::SendCrashReportAsync(const std::string& message, const std::string& stackTrace,
                                                         Engine::Core::LogType type, const std::optional<Json>&, bool) {
    Line("[CrushReportsQarServiceWrapper] Send crush report async, message: \n" + message + "\n" + stackTrace + "\n " +
         std::string(Engine::Core::ToString(type)));
}

// Passes nonfatal as true. The flag is not printed, so both overloads give the same text for the
// same message, stack trace and type.
void CrushReportsQarServiceWrapper::SendCrashReportAsync(const std::string& message, const std::string& stackTrace,
                                                         Engine::Core::LogType type, const std::optional<Json>& segments) {
    SendCrashReportAsync(message, stackTrace, type, segments, true);
}

void CrushReportsQarServiceWrapper::AddBreadcrumbs(const std::string& value) {
    Line("[CrushReportsQarServiceWrapper] Add breadcrumbs, value: " + value);
}

void DeviceIdQarServiceWrapper::InitDeviceId(const std::optional<std::string>& deviceId) {
    Line("[DeviceIdQarServiceWrapper] init device id: " + Text(deviceId));
}
void DeviceIdQarServiceWrapper::ChangeDeviceIdAndEndCurrentSessionAsync(const std::string& deviceId) {
    Line("[DeviceIdQarServiceWrapper] ChangeDeviceIdAndEndCurrentSessionAsync, device id: " + deviceId);
}
void DeviceIdQarServiceWrapper::ChangeDeviceIdAndMergeSessionDataAsync(const std::string& deviceId) {
    Line("[DeviceIdQarServiceWrapper] ChangeDeviceIdAndMergeSessionDataAsync, device id: " + deviceId);
}
void DeviceIdQarServiceWrapper::UpdateDeviceId(const std::string& newDeviceId) {
    Line("[DeviceIdQarServiceWrapper] UpdateDeviceId, device id: " + newDeviceId);
}

// A null event is accepted and leaves the text after the label empty.
void EventQarServiceWrapper::RecordEventAsync(std::shared_ptr<QarEventModel> event, bool) {
    Line("[EventQarServiceWrapper] RecordEventAsync: " + (event ? event->ToString() : std::string()));
}
void EventQarServiceWrapper::RecordEventAsync(const std::optional<std::string>& key, bool) {
    Line("[EventQarServiceWrapper] RecordEventAsync, key: " + Text(key));
}
// The segments are written through SegmentModel, unlike in the Json overload below. With a count
// of 2 and neither sum nor duration, the message ends in "count: 2, sum: , dur: ".
void EventQarServiceWrapper::RecordEventAsync(const std::optional<std::string>& key, const SegmentModel& segmentation, bool,
                                              std::optional<std::int32_t> count, std::optional<double> sum,
                                              std::optional<double> duration) {
    Line("[EventQarServiceWrapper] RecordEventAsync, key: " + Text(key) + ", segments: " + segmentation.ToString() +
         ", count: " + Text(count) + ", sum: " + Text(sum) + ", dur: " + Text(duration));
}
// A present segmentation shows only as a type name and a null one as nothing.
// ReportCustomEventAsync is the call that prints the entries of a Json map.
void EventQarServiceWrapper::RecordEventAsync(const std::optional<std::string>& key, const std::optional<Json>& segmentation, bool,
                                              std::optional<std::int32_t> count, std::optional<double> sum,
                                              std::optional<double> duration) {
    Line("[EventQarServiceWrapper] RecordEventAsync, key: " + Text(key) + ", segments: " + Text(segmentation) +
         ", count: " + Text(count) + ", sum: " + Text(sum) + ", dur: " + Text(duration));
}
void EventQarServiceWrapper::ReportAllRecordedViewEventsAsync(bool addToRequestQueue) {
    Line("[EventQarServiceWrapper] ReportAllRecordedViewEventsAsync, addToRequestQueue: " + Text(addToRequestQueue));
}
void EventQarServiceWrapper::ReportAllRecordedNonViewEventsAsync(bool addToRequestQueue) {
    Line("[EventQarServiceWrapper] ReportAllRecordedNonViewEventsAsync, addToRequestQueue: " + Text(addToRequestQueue));
}
// Only the size of the list is read: null pointers in it are not dereferenced, and an empty list
// logs 0.
void EventQarServiceWrapper::ReportMultipleEventsAsync(const std::vector<std::shared_ptr<QarEventModel>>& events) {
    Line("[EventQarServiceWrapper] ReportMultipleEventsAsync, events: " + std::to_string(events.size()));
}
// The entries start on a line of their own, so one call gives a message of several lines. The
// count is labelled "int" here, not "count" as in RecordEventAsync.
void EventQarServiceWrapper::ReportCustomEventAsync(const std::optional<std::string>& key, const std::optional<Json>& segmentation,
                                                    std::optional<std::int32_t> count, std::optional<double> sum,
                                                    std::optional<double> duration) {
    Line("[EventQarServiceWrapper] ReportCustomEventAsync, key: " + Text(key) + ", segments: \n" + Entries(segmentation) +
         "\n, int: " + Text(count) + ", sum: " + Text(sum) + ", dur: " + Text(duration));
}

// ServerUrl returns the stored value from then on. A later call replaces it, and a null argument
// clears it.
void InitializationQarServiceWrapper::Begin(const std::optional<std::string>& serverUrl) {
    Line("[InitializationQarServiceWrapper] Begin, serverUrl: " + Text(serverUrl));
    serverUrl_ = serverUrl;
}
// Neither argument is read, so the session service may be null, and the model is printed as a
// fixed type name.
void InitializationQarServiceWrapper::SetDefaults(const QarConfigModel&, SessionQarService*) {
    Line("[InitializationQarServiceWrapper] SetDefaults, model: \nAnalytics::Backend::QarConfigModel");
}
// The result is empty even after Begin has stored a URL; ServerUrl is the one that gives it back.
std::string InitializationQarServiceWrapper::GetBaseUrl() {
    Line("[InitializationQarServiceWrapper] GetBaseUrl");
    return {};
}

// Writes no log line. The text replaces the inherited location_, with no range check: 55.5 and
// 37.25 give "latitude: 55.5, longitude: 37.25".
void OptionalParametersQarServiceWrapper::SetLocation(double latitude, double longitude) {
    location_ = fmt::format("latitude: {}, longitude: {}", latitude, longitude);
}
void OptionalParametersQarServiceWrapper::DisableLocation() { Line("[OptionalParametersQarServiceWrapper] DisableLocation"); }

void RemoteConfigQarServiceWrapper::InitConfig() { Line("[RemoteConfigQarServiceWrapper] InitConfig"); }

void StarRatingQarServiceWrapper::ReportStarRatingAsync(const std::string& platform, const std::string& appVersion, std::int32_t rating) {
    Line("[StarRatingQarServiceWrapper] ReportStarRatingAsync, platform: " + platform + ", appVersion: " + appVersion +
         ", rating: " + std::to_string(rating));
}

void UserDetailsQarServiceWrapper::SaveAsync() { Line("[UserDetailsQarServiceWrapper] SaveAsync"); }
// A string is taken raw because dump would add quotes and escapes: "gold" logs as gold without
// them. Other values go through dump, so 5 logs as 5 and an object as its JSON text.
void UserDetailsQarServiceWrapper::Set(const std::string& key, const Json& value) {
    Line("[UserDetailsQarServiceWrapper] Set, key: " + key + ", value: " + (value.is_string() ? value.get<std::string>() : value.dump()));
}
void UserDetailsQarServiceWrapper::SetOnce(const std::string& key, const Json& value) {
    Line("[UserDetailsQarServiceWrapper] SetOnce, key: " + key + ", value: " + (value.is_string() ? value.get<std::string>() : value.dump()));
}
void UserDetailsQarServiceWrapper::Increment(const std::string& key) { Line("[UserDetailsQarServiceWrapper] Increment, key: " + key); }
void UserDetailsQarServiceWrapper::IncrementBy(const std::string& key, std::int64_t value) {
    Line(fmt::format("[UserDetailsQarServiceWrapper] IncrementBy, key: {}, value: {}", key, value));
}
void UserDetailsQarServiceWrapper::Multiply(const std::string& key, std::int64_t value) {
    Line(fmt::format("[UserDetailsQarServiceWrapper] Multiply, key: {}, value: {}", key, value));
}
void UserDetailsQarServiceWrapper::Max(const std::string& key, std::int64_t value) {
    Line(fmt::format("[UserDetailsQarServiceWrapper] Max, key: {}, value: {}", key, value));
}
void UserDetailsQarServiceWrapper::Min(const std::string& key, std::int64_t value) {
    Line(fmt::format("[UserDetailsQarServiceWrapper] Min, key: {}, value: {}", key, value));
}

// The message says ReportOpenViewAsync, so search the log for that and not for the method's name.
// Closing a view follows the same pattern.
void ViewQarServiceWrapper::RecordOpenViewAsync(const std::optional<std::string>& name, bool hasSessionBegunWithView) {
    Line("[ViewQarServiceWrapper] ReportOpenViewAsync, name: " + Text(name) + ", hasSessionBegunWithView: " + Text(hasSessionBegunWithView));
}
void ViewQarServiceWrapper::RecordCloseViewAsync(const std::optional<std::string>& name, bool hasSessionBegunWithView) {
    Line("[ViewQarServiceWrapper] ReportCloseViewAsync, name: " + Text(name) + ", hasSessionBegunWithView: " +
         Text(hasSessionBegunWithView));
}

void PurchaseQarServiceWrapper::RecordPurchase(QarPurchaseModel& model, Response) {
    // Set before the message is built, so that ToString works on the stamped model. The model is
    // the caller's own object, so a version already in it is overwritten there too.
    model.AppVersion = appVersion_;
    Line("[PurchaseQarServiceWrapper] RecordPurchase: " + model.ToString());
}
void PurchaseQarServiceWrapper::GetPurchasesCount(const std::string&, Response) { Line("[PurchaseQarServiceWrapper] GetPurchasesCount"); }

// A null source or argument leaves nothing after its label, and a negative delta keeps its minus
// sign.
void BalanceQarServiceWrapper::RecordChangeVirtualCurrencyBalance(const std::string& virtualCurrency, std::int64_t delta,
                                                                  const std::optional<std::string>& source,
                                                                  const std::optional<std::string>& sourceArgument) {
    Line(fmt::format("[BalanceQarServiceWrapper] RecordChangeVirtualCurrencyBalance, virtualCurrency: {}, delta: {}, source: {}, "
                     "sourceArgument: {}",
                     virtualCurrency, delta, Text(source), Text(sourceArgument)));
}

void ThirdPartyIdQarServiceWrapper::SetAppmetricaDeviceId(const std::string& id) {
    Line("[ThirdPartyIdQarServiceWrapper] SetAppmetricaDeviceId, appmetrica device id: " + id);
}

// Keeps the object across scene loads, so the services made in Start, and the URL and location
// they hold, outlast the scene.
void QarAnalyticsWrapper::Awake() { engine().DontDestroyOnLoad(sceneObject()); }

// Fills the service pointers that come from QarServiceSet. Running it again would replace the
// services and lose the stored URL and location.
void QarAnalyticsWrapper::Start() {
    crushReports_ = std::make_shared<CrushReportsQarServiceWrapper>();
    device_ = std::make_shared<DeviceIdQarServiceWrapper>();
    events_ = std::make_shared<EventQarServiceWrapper>();
    initialization_ = std::make_shared<InitializationQarServiceWrapper>();
    optionalParameters_ = std::make_shared<OptionalParametersQarServiceWrapper>();
    remoteConfigs_ = std::make_shared<RemoteConfigQarServiceWrapper>();
    starRating_ = std::make_shared<StarRatingQarServiceWrapper>();
    userDetails_ = std::make_shared<UserDetailsQarServiceWrapper>();
    views_ = std::make_shared<ViewQarServiceWrapper>();
    // The version is read once, here, and stamped on each purchase recorded later.
    purchases_ = std::make_shared<PurchaseQarServiceWrapper>(engine().application().version());
    balance_ = std::make_shared<BalanceQarServiceWrapper>();
    thirdParty_ = std::make_shared<ThirdPartyIdQarServiceWrapper>();
    _inputObserver = InputObserverResolver::Resolve(engine().input());
}

void QarAnalyticsWrapper::Update() {
    // The check covers frames in which no observer exists. The answer is dropped because there is
    // no session to tell about input.
    if (_inputObserver) (void)_inputObserver->HasInput();
}

void QarAnalyticsWrapper::ReportAll() {
    // Checking events_ covers userDetails_ as well, since Start assigns both; before that the call
    // returns without logging.
    if (!events_) return;
    // View events go before the others, the order QarAnalytics also reports in. The false is
    // merely printed as "False", as nothing is queued either way.
    events_->ReportAllRecordedViewEventsAsync(false);
    events_->ReportAllRecordedNonViewEventsAsync(false);
    userDetails_->SaveAsync();
}

}  // namespace Analytics::Backend
