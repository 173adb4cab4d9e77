#pragma once

#include "utils/LocationVo.h"
#include "utils/WebRequester.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Utils {

class IPlayerPrefsManager;
class IDateTimeService;

class IGeoLocationService {
public:
    virtual ~IGeoLocationService() = default;
    virtual void RetrieveLocation(std::function<void(const LocationVo&)> callback) = 0;
};

// The device's location by IP, cached under "GeoLoc" (JSON) and fetched again once the record is
// older than the configured hours (a record stamped in the future counts as fresh). A failed
// fetch, an empty answer or no configured endpoint logs "[GeoLocationService] Retrieve
// location: ..." and calls nothing back, leaving the stored record as it was. A stored record
// that no longer reads is logged and fetched again. Main thread only.
class GeoLocationService final : public IGeoLocationService {
public:
    static constexpr const char* GEO_LOCATION_KEY = "GeoLoc";

    struct Settings {
        std::int64_t HoursUpdateInterval = 24;
        // The geolocation JSON endpoint; configuration, as no address is built in.
        std::string GeoLocUrlApi;
    };

    GeoLocationService(std::shared_ptr<IPlayerPrefsManager> playerPrefsManager, std::shared_ptr<IWebRequester<LocationVo>> locationWebRequester,
                       std::shared_ptr<IDateTimeService> dateTimeService, Settings settings)
        : _playerPrefsManager(std::move(playerPrefsManager)),
          _locationWebRequester(std::move(locationWebRequester)),
          _dateTimeService(std::move(dateTimeService)),
          _hoursUpdateInterval(settings.HoursUpdateInterval),
          geoLocUrlApi_(std::move(settings.GeoLocUrlApi)) {}

    void RetrieveLocation(std::function<void(const LocationVo&)> callback) override;

private:
    [[nodiscard]] std::optional<LocationVo> StoredLocation();
    [[nodiscard]] bool IsFresh(const LocationVo& location, std::int64_t now) const noexcept;
    void Fetch(std::function<void(const LocationVo&)> callback);

    std::shared_ptr<IPlayerPrefsManager> _playerPrefsManager;
    std::shared_ptr<IWebRequester<LocationVo>> _locationWebRequester;
    std::shared_ptr<IDateTimeService> _dateTimeService;
    std::int64_t _hoursUpdateInterval;
    std::string geoLocUrlApi_;
};

}  // namespace Utils
