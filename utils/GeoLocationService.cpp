/*
 * Answers a location request from the stored record while it is fresh, and otherwise from the web.
 * RetrieveLocation takes the record from StoredLocation, has IsFresh compare its stamp with the
 * clock, and falls through to Fetch when either gives no usable result. Fetch stamps and saves a
 * successful answer before passing it on, which is what the next request finds.
 */
#include "utils/GeoLocationService.h"

#include "engine/core/Log.h"
#include "utils/IDateTimeService.h"
#include "utils/IPlayerPrefsManager.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <limits>

namespace Utils {

namespace {

void LogRetrieveError(const std::string& text) { Engine::Core::Log::Error("[GeoLocationService] Retrieve location: " + text); }

}  // namespace

void GeoLocationService::RetrieveLocation(std::function<void(const LocationVo&)> callback) {
    const std::int64_t now = _dateTimeService->UtcNow().ToUnixTimeSeconds();
    if (const auto stored = StoredLocation(); stored && IsFresh(*stored, now)) {
        // With a fresh record the callback runs before RetrieveLocation returns, so callers must
        // be ready for it at once.
        if (callback) callback(*stored);
        return;
    }
    Fetch(std::move(callback));
}

std::optional<LocationVo> GeoLocationService::StoredLocation() {
    if (!_playerPrefsManager->HasKey(GEO_LOCATION_KEY)) return std::nullopt;
    // The read, the parse and the conversion are all inside the try, so a failure in any of them
    // counts as having no record.
    try {
        return nlohmann::json::parse(_playerPrefsManager->GetValue<std::string>(GEO_LOCATION_KEY)).get<LocationVo>();
    } catch (const std::exception& error) {
        Engine::Core::Log::Warning(std::string("[GeoLocationService] The stored location can't be read, fetching it again: ") +
                                   Engine::Core::Log::Excerpt(error.what()));
        return std::nullopt;
    }
}

bool GeoLocationService::IsFresh(const LocationVo& location, std::int64_t now) const noexcept {
    // Checked arithmetic: a stored stamp or a setting far out of range must not overflow.
    std::int64_t age = 0;
    std::int64_t limit = 0;
    // The difference overflows only for extreme stamps: one far in the future counts as fresh, one
    // far in the past as stale.
    if (__builtin_sub_overflow(now, location.TimestampSec, &age)) return location.TimestampSec > now;
    // 24 hours give a limit of 86400 s: an age of 86400 is still fresh, 86401 is not. A product
    // that overflows is clamped to the end of the range on its own side.
    if (__builtin_mul_overflow(_hoursUpdateInterval, std::int64_t{3600}, &limit))
        limit = _hoursUpdateInterval > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return age <= limit;
}

void GeoLocationService::Fetch(std::function<void(const LocationVo&)> callback) {
    if (geoLocUrlApi_.empty()) return LogRetrieveError("no geolocation endpoint is configured");
    // The answer may come after this service has gone; it holds what it needs itself.
    _locationWebRequester->Get(geoLocUrlApi_, [prefs = _playerPrefsManager, clock = _dateTimeService,
                                               callback = std::move(callback)](WebResponse<LocationVo> response) {
        if (!response.IsSuccess()) return LogRetrieveError(response.Error);
        if (!response.Value) return LogRetrieveError("the answer is empty");
        LocationVo location = std::move(*response.Value);
        // Stamped on arrival by the same clock service that IsFresh's now comes from, replacing
        // any stamp in the answer.
        location.TimestampSec = clock->UtcNow().ToUnixTimeSeconds();
        prefs->SetValue(GEO_LOCATION_KEY, nlohmann::ordered_json(location).dump());
        prefs->Save();
        if (callback) callback(location);
    });
}

}  // namespace Utils
