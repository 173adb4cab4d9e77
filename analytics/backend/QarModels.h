#pragma once

#include "analytics/backend/IModel.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Analytics::Backend {

// Every record goes out with its members in declaration order and absent members left out.
using Json = nlohmann::ordered_json;

struct PlatformFacts;

// Where the backend lives. Only https is accepted, except for a loopback address (tests, a
// server run beside the game), where plain http is allowed too.
struct QarAuthModel {
    std::string ServerUrl;
};

struct QarConfigModel {
    bool EnableFirstAppLaunchSegment = false;
    bool EnableManualSessionHandling = false;
    std::int32_t SessionDuration = 60;
    std::int32_t StoredRequestLimit = 1000;
    std::int32_t TotalBreadcrumbsAllowed = 100;
    bool EnableAutomaticCrashReporting = true;

    QarConfigModel() = default;
    QarConfigModel(bool enableManualSessionHandling, std::int32_t sessionDuration, std::int32_t storedRequestLimit,
                   std::int32_t totalBreadcrumbsAllowed, bool enableAutomaticCrashReporting);
};

// An event's segmentation: insertion-ordered entries, written as one JSON object. Id is the key
// of its stored record and is never written.
class SegmentModel final : public IModel {
public:
    SegmentModel() = default;
    // Copies every entry of the object; anything but an object throws nlohmann's type error.
    explicit SegmentModel(const Json& entries);

    void SetId(std::int64_t id) override { id_ = id; }
    [[nodiscard]] std::int64_t GetId() const override { return id_; }

    [[nodiscard]] Json& Entries() noexcept { return entries_; }
    [[nodiscard]] const Json& Entries() const noexcept { return entries_; }
    // "name=main;visit=1"
    [[nodiscard]] std::string ToString() const;

private:
    std::int64_t id_ = 0;
    Json entries_ = Json::object();
};

class QarEventModel final : public IModel {
public:
    static constexpr const char* ViewEvent = "[CLY]_view";
    static constexpr const char* ViewActionEvent = "[CLY]_action";
    static constexpr const char* StarRatingEvent = "[CLY]_star_rating";
    static constexpr const char* PushActionEvent = "[CLY]_push_action";

    // Sets nothing: for reading stored events back.
    QarEventModel() = default;
    // Count defaults to 1; the segmentation is copied, so later changes of the caller's map do not
    // reach the event. Time, zone, version and platform are read at construction.
    QarEventModel(std::string key, const std::optional<Json>& segmentation, std::optional<std::int32_t> count,
                  std::optional<double> sum, std::optional<double> duration, std::string appVersion,
                  std::string runtimePlatform);

    void SetId(std::int64_t id) override { Id = id; }
    [[nodiscard]] std::int64_t GetId() const override { return Id; }

    std::int64_t Id = 0;
    std::string Key;
    std::optional<std::int32_t> Count;
    std::optional<double> Sum;
    std::optional<double> Duration;
    std::shared_ptr<SegmentModel> Segmentation;
    std::int64_t Timestamp = 0;
    double Timezone = 0;
    std::string AppVersion;
    std::string RuntimePlatform;

    [[nodiscard]] std::string ToString() const;
    // All ten members; segmentations are equal only when they are the same object (or both absent).
    [[nodiscard]] bool Equals(const QarEventModel& other) const noexcept;
    [[nodiscard]] std::int32_t GetHashCode() const noexcept;
};

struct QarMetricModel {
    std::optional<std::string> OS, OSVersion, Device, Resolution, Carrier, AppVersion, Density, Store, Browser,
        BrowserVersion, Locale;

    // The metrics of this device, as sent with every session request.
    [[nodiscard]] static QarMetricModel FromPlatform(const PlatformFacts& facts);
};

struct QarSessionModel {
    std::optional<std::string> AndroidId;
    std::optional<std::int64_t> Timestamp;
    std::optional<QarMetricModel> Metrics;
    std::optional<std::string> RuntimePlatform;
};

struct QarExceptionDetailModel {
    std::optional<std::string> OS, OSVersion, Manufacture, Device, Resolution, AppVersion, Cpu, Opengl, RamCurrent,
        RamTotal, DiskCurrent, DiskTotal, Battery, Orientation, Root, Online, Muted, Background, Name, Error;
    std::optional<bool> Nonfatal;
    std::optional<std::string> Logs, Run;
    std::optional<Json> Custom;

    // The device facts; the per-report members are left absent for the crash reporter to fill.
    [[nodiscard]] static QarExceptionDetailModel FromPlatform(const PlatformFacts& facts);
};

struct QarPurchaseModel {
    std::optional<std::string> ProductId, Token, TransactionId, CurrencyCode;
    std::optional<double> Price;
    std::optional<std::int64_t> Quantity;
    std::optional<std::string> AppVersion, RuntimePlatform;
    std::optional<bool> IsSubscription;

    [[nodiscard]] std::string ToString() const { return {}; }
};

struct UserPropertyUpdate {
    enum class Operator { Set = 0, SetOnce = 1, Inc = 2, Mul = 3, Max = 4, Min = 5 };
    struct Parameters {
        // The operator ("op"); named apart from its type, which C++ would not tell from it.
        UserPropertyUpdate::Operator Op = UserPropertyUpdate::Operator::Set;
        Json Value;
    };
    std::string Key;
    Parameters Update;
};

void to_json(Json& json, const SegmentModel& model);
void to_json(Json& json, const QarEventModel& model);
void to_json(Json& json, const QarMetricModel& model);
void to_json(Json& json, const QarSessionModel& model);
void to_json(Json& json, const QarExceptionDetailModel& model);
void to_json(Json& json, const QarPurchaseModel& model);
void to_json(Json& json, const UserPropertyUpdate& model);

// Reads an event back from its JSON form; throws nlohmann's errors on a malformed one (no key, a
// member of the wrong type).
[[nodiscard]] QarEventModel ReadEventModel(const Json& json);

}  // namespace Analytics::Backend
