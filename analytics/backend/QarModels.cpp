/*
 * Fills the analytics records, turns them into JSON and reads an event back from that form.
 * Assigning a model to a Json value makes nlohmann's library pick the to_json overload for its
 * type, so a session pulls in its metrics and an event its segmentation. Optional values pass
 * through Put, which leaves an absent one out. The FromPlatform methods copy device facts and
 * leave the remaining members absent. Json is an ordered type, so the order of the statements in
 * to_json is the order of the keys sent.
 */
#include "analytics/backend/QarModels.h"

#include "analytics/backend/PlatformInfo.h"
#include "analytics/backend/QarTime.h"

#include <fmt/format.h>

#include <functional>

namespace Analytics::Backend {

namespace {

// Only absence drops a key: false, 0 and an empty string are written when present.
template <class T>
void Put(Json& json, const char* key, const std::optional<T>& value) {
    if (value) json[key] = *value;
}

template <class T>
std::string Text(const std::optional<T>& value) {
    return value ? fmt::format("{}", *value) : std::string();
}

// A string is taken without its JSON quotes; other values, such as 1 or true, come out as dump
// writes them.
std::string ValueText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Wraps like a signed 32-bit multiply and exclusive-or.
std::int32_t Mix(std::int32_t hash, std::size_t member) noexcept {
    // Unsigned arithmetic wraps by definition, where a signed overflow would be undefined. Only
    // the low 32 bits of the member's hash count: hash 1 with member 5 gives 397 ^ 5 = 392.
    const auto wrapped = static_cast<std::uint32_t>(hash) * 397u;
    return static_cast<std::int32_t>(wrapped ^ static_cast<std::uint32_t>(member));
}

}  // namespace

// EnableFirstAppLaunchSegment is not a parameter and stays false.
QarConfigModel::QarConfigModel(bool enableManualSessionHandling, std::int32_t sessionDuration,
                               std::int32_t storedRequestLimit, std::int32_t totalBreadcrumbsAllowed,
                               bool enableAutomaticCrashReporting)
    : EnableManualSessionHandling(enableManualSessionHandling),
      SessionDuration(sessionDuration),
      StoredRequestLimit(storedRequestLimit),
      TotalBreadcrumbsAllowed(totalBreadcrumbsAllowed),
      EnableAutomaticCrashReporting(enableAutomaticCrashReporting) {}

SegmentModel::SegmentModel(const Json& entries) {
    // Tested before the copy, so an array or a number is refused here instead of being sent later
    // as a segmentation.
    if (!entries.is_object()) throw Json::type_error::create(302, "a segmentation must be a JSON object", &entries);
    entries_ = entries;
}

// Nothing is escaped, so a value with ; or = in it can't be split again: this is text to read, not
// to parse. The separator test holds even after an empty key, as the text then has at least "=" in
// it.
std::string SegmentModel::ToString() const {
    std::string text;
    for (const auto& [key, value] : entries_.items()) {
        if (!text.empty()) text += ';';
        text += key + "=" + ValueText(value);
    }
    return text;
}

// A segmentation that is present but not an object throws from SegmentModel. Sum and Duration stay
// absent when not given, whereas Count becomes 1. Id stays 0 until it is set.
QarEventModel::QarEventModel(std::string key, const std::optional<Json>& segmentation, std::optional<std::int32_t> count,
                             std::optional<double> sum, std::optional<double> duration, std::string appVersion,
                             std::string runtimePlatform)
    : Key(std::move(key)),
      Count(count.value_or(1)),
      Sum(sum),
      Duration(duration),
      Segmentation(segmentation ? std::make_shared<SegmentModel>(*segmentation) : nullptr),
      Timestamp(UtcNowMilliseconds()),
      Timezone(StandardTimezoneOffsetMilliseconds()),
      AppVersion(std::move(appVersion)),
      RuntimePlatform(std::move(runtimePlatform)) {}

std::string QarEventModel::ToString() const {
    return fmt::format("Id: {}, Key: {}, Count: {}, Sum: {}, Duration: {}, Segmentation: {}, Timestamp: {}, Timezone: {}, "
                       "AppVersion: {}, RuntimePlatform: {}",
                       Id, Key, Text(Count), Text(Sum), Text(Duration), Segmentation ? Segmentation->ToString() : "",
                       Timestamp, Timezone, AppVersion, RuntimePlatform);
}

// Segmentations are compared as pointers, so two events read from the same JSON text with a seg
// member are unequal although their values match.
bool QarEventModel::Equals(const QarEventModel& other) const noexcept {
    return Id == other.Id && Key == other.Key && Count == other.Count && Sum == other.Sum && Duration == other.Duration &&
           Segmentation == other.Segmentation && Timestamp == other.Timestamp && Timezone == other.Timezone &&
           AppVersion == other.AppVersion && RuntimePlatform == other.RuntimePlatform;
}

// Folds in the same ten members as Equals, so that equal events hash alike; a member added here
// but not there would break that. An absent optional counts as 0.
std::int32_t QarEventModel::GetHashCode() const noexcept {
    const auto optionalHash = [](const auto& value) -> std::size_t {
        return value ? std::hash<std::decay_t<decltype(*value)>>{}(*value) : 0;
    };
    std::int32_t hash = static_cast<std::int32_t>(std::hash<std::int64_t>{}(Id));
    hash = Mix(hash, std::hash<std::string>{}(Key));
    hash = Mix(hash, optionalHash(Count));
    hash = Mix(hash, optionalHash(Sum));
    hash = Mix(hash, optionalHash(Duration));
    // Hashes the address, to match the pointer comparison in Equals; the result can therefore
    // differ between runs and is not fit to be stored.
    hash = Mix(hash, std::hash<const SegmentModel*>{}(Segmentation.get()));
    hash = Mix(hash, std::hash<std::int64_t>{}(Timestamp));
    hash = Mix(hash, std::hash<double>{}(Timezone));
    hash = Mix(hash, std::hash<std::string>{}(AppVersion));
    hash = Mix(hash, std::hash<std::string>{}(RuntimePlatform));
    return hash;
}

// Carrier, Store, Browser and BrowserVersion are not set here and so do not appear in the JSON.
// Device is the device model, whereas the exception details take DeviceName.
QarMetricModel QarMetricModel::FromPlatform(const PlatformFacts& facts) {
    QarMetricModel metrics;
    metrics.OS = facts.EnginePlatform;
    metrics.OSVersion = facts.OperatingSystem;
    metrics.Device = facts.DeviceModel;
    metrics.Resolution = facts.Resolution;
    metrics.AppVersion = facts.AppVersion;
    metrics.Density = facts.Density;
    metrics.Locale = facts.Locale;
    return metrics;
}

QarExceptionDetailModel QarExceptionDetailModel::FromPlatform(const PlatformFacts& facts) {
    QarExceptionDetailModel details;
    details.OS = facts.EnginePlatform;
    details.OSVersion = facts.OperatingSystem;
    details.Device = facts.DeviceName;
    details.Resolution = facts.Resolution;
    details.AppVersion = facts.AppVersion;
    details.Cpu = facts.ProcessorType;
    details.Opengl = facts.GraphicsDeviceVersion;
    details.RamTotal = facts.SystemMemoryMegabytes;
    details.Battery = facts.BatteryLevel;
    details.Orientation = facts.Orientation;
    // Online is a text member, so being offline is sent as "False" and not left out.
    details.Online = facts.Online ? "True" : "False";
    return details;
}

void to_json(Json& json, const SegmentModel& model) { json = model.Entries(); }

void to_json(Json& json, const QarEventModel& model) {
    json = Json::object();
    json["key"] = model.Key;
    Put(json, "count", model.Count);
    Put(json, "sum", model.Sum);
    Put(json, "dur", model.Duration);
    // An event without segmentation gets no seg key, while an empty segmentation gives {}.
    if (model.Segmentation) json["seg"] = *model.Segmentation;
    json["ts"] = model.Timestamp;
    json["tz"] = model.Timezone;
    json["appv"] = model.AppVersion;
    json["rp"] = model.RuntimePlatform;
}

void to_json(Json& json, const QarMetricModel& model) {
    json = Json::object();
    Put(json, "_os", model.OS);
    Put(json, "_os_version", model.OSVersion);
    Put(json, "_device", model.Device);
    Put(json, "_resolution", model.Resolution);
    Put(json, "_carrier", model.Carrier);
    Put(json, "_app_version", model.AppVersion);
    Put(json, "_density", model.Density);
    Put(json, "_store", model.Store);
    Put(json, "_browser", model.Browser);
    Put(json, "_browser_version", model.BrowserVersion);
    Put(json, "_locale", model.Locale);
}

void to_json(Json& json, const QarSessionModel& model) {
    json = Json::object();
    Put(json, "aid", model.AndroidId);
    Put(json, "ts", model.Timestamp);
    // Metrics with nothing set are still written, as {}; only absent Metrics leave the key out.
    if (model.Metrics) json["metrics"] = *model.Metrics;
    Put(json, "rp", model.RuntimePlatform);
}

void to_json(Json& json, const QarExceptionDetailModel& model) {
    json = Json::object();
    Put(json, "_os", model.OS);
    Put(json, "_os_version", model.OSVersion);
    Put(json, "_manufacture", model.Manufacture);
    Put(json, "_device", model.Device);
    Put(json, "_resolution", model.Resolution);
    Put(json, "_app_version", model.AppVersion);
    Put(json, "_cpu", model.Cpu);
    Put(json, "_opengl", model.Opengl);
    Put(json, "_ram_current", model.RamCurrent);
    Put(json, "_ram_total", model.RamTotal);
    Put(json, "_disk_current", model.DiskCurrent);
    Put(json, "_disk_total", model.DiskTotal);
    Put(json, "_bat", model.Battery);
    Put(json, "_orientation", model.Orientation);
    Put(json, "_root", model.Root);
    Put(json, "_online", model.Online);
    Put(json, "_muted", model.Muted);
    Put(json, "_background", model.Background);
    Put(json, "_name", model.Name);
    Put(json, "_error", model.Error);
    Put(json, "_nonfatal", model.Nonfatal);
    Put(json, "_logs", model.Logs);
    Put(json, "_run", model.Run);
    Put(json, "_custom", model.Custom);
}

void to_json(Json& json, const QarPurchaseModel& model) {
    json = Json::object();
    Put(json, "pid", model.ProductId);
    Put(json, "token", model.Token);
    Put(json, "tr", model.TransactionId);
    Put(json, "cr", model.CurrencyCode);
    Put(json, "pr", model.Price);
    Put(json, "q", model.Quantity);
    Put(json, "appv", model.AppVersion);
    Put(json, "rp", model.RuntimePlatform);
    Put(json, "sub", model.IsSubscription);
}

// The operator goes out as its enum number, so renumbering Operator changes what is sent. Inc by 5
// on coins gives {"key":"coins","upd":{"op":2,"v":5}}; a null Value leaves v out.
void to_json(Json& json, const UserPropertyUpdate& model) {
    json = Json::object();
    json["key"] = model.Key;
    Json update = Json::object();
    update["op"] = static_cast<int>(model.Update.Op);
    if (!model.Update.Value.is_null()) update["v"] = model.Update.Value;
    json["upd"] = std::move(update);
}

// Only key is required; other missing members keep their defaults. A missing count stays absent
// and does not become 1, because the default constructor is used. A member that is present but
// null does not pass as missing: it throws a type error. Id is not part of the JSON, so it is 0
// here until the caller sets it.
QarEventModel ReadEventModel(const Json& json) {
    QarEventModel model;
    model.Key = json.at("key").get<std::string>();
    if (json.contains("count")) model.Count = json.at("count").get<std::int32_t>();
    if (json.contains("sum")) model.Sum = json.at("sum").get<double>();
    if (json.contains("dur")) model.Duration = json.at("dur").get<double>();
    if (json.contains("seg")) model.Segmentation = std::make_shared<SegmentModel>(json.at("seg"));
    if (json.contains("ts")) model.Timestamp = json.at("ts").get<std::int64_t>();
    if (json.contains("tz")) model.Timezone = json.at("tz").get<double>();
    if (json.contains("appv")) model.AppVersion = json.at("appv").get<std::string>();
    if (json.contains("rp")) model.RuntimePlatform = json.at("rp").get<std::string>();
    return model;
}

}  // namespace Analytics::Backend
