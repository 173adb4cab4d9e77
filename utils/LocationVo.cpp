/*
 * Turns a location record into a hash, a text line and JSON, and fills one from JSON. Each of
 * these walks the same field list and differs only in the visitor it passes, which gets the JSON
 * key, the display name and a reference to the field: const when writing, mutable when reading.
 * The visitors are generic lambdas, so the choices that depend on a field's type are made at
 * compile time.
 */
#include "utils/LocationVo.h"

#include <cstdint>
#include <limits>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace Utils {

namespace {

// Every field with its JSON name and its name in the text form, in declaration order; the one
// list keeps the JSON, the hash and the text in step.
template <class Location, class Visit>
void ForEachField(Location& location, Visit&& visit) {
    visit("geoplugin_request", "Ip", location.Ip);
    visit("geoplugin_status", "Status", location.Status);
    visit("geoplugin_city", "City", location.City);
    visit("geoplugin_region", "Region", location.Region);
    visit("geoplugin_regionCode", "RegionCode", location.RegionCode);
    visit("geoplugin_regionName", "RegionName", location.RegionName);
    visit("geoplugin_areaCode", "AreaCode", location.AreaCode);
    visit("geoplugin_dmaCode", "DmaCode", location.DmaCode);
    visit("geoplugin_countryCode", "CountryCode", location.CountryCode);
    visit("geoplugin_countryName", "CountryName", location.CountryName);
    visit("geoplugin_inEU", "InEu", location.InEu);
    visit("geoplugin_continentCode", "ContinentCode", location.ContinentCode);
    visit("geoplugin_continentName", "ContinentName", location.ContinentName);
    visit("geoplugin_latitude", "Latitude", location.Latitude);
    visit("geoplugin_longitude", "Longitude", location.Longitude);
    visit("geoplugin_locationAccuracyRadius", "LocationAccuracyRadius", location.LocationAccuracyRadius);
    visit("geoplugin_timezone", "Timezone", location.Timezone);
    visit("ts", "TimestampSec", location.TimestampSec);
}

// The value comes from std::hash, which may differ between standard libraries, so it suits
// in-memory tables and not storage.
std::uint32_t FieldHash(const std::string& text) noexcept {
    return text.empty() ? 0u : static_cast<std::uint32_t>(std::hash<std::string>{}(text));
}
std::uint32_t FieldHash(int value) noexcept { return static_cast<std::uint32_t>(value); }
std::uint32_t FieldHash(std::int64_t value) noexcept {
    // The low word folded with the high word.
    const auto bits = static_cast<std::uint64_t>(value);
    // For example 0x100000002 has low word 2 and high word 1, which fold to 3.
    return static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32);
}

}  // namespace

std::int32_t LocationVo::GetHashCode() const noexcept {
    std::uint32_t hash = 0;
    // The first field seeds the hash without the multiplication. With an empty Ip, Status 200 and
    // an empty City the steps give 0, then 200, then 200 * 397 = 79400.
    bool first = true;
    ForEachField(*this, [&](const char*, const char*, const auto& field) {
        // Unsigned arithmetic: the fold wraps instead of overflowing.
        hash = first ? FieldHash(field) : (hash * 397u) ^ FieldHash(field);
        first = false;
    });
    return static_cast<std::int32_t>(hash);
}

std::string LocationVo::ToString() const {
    std::string text;
    ForEachField(*this, [&](const char*, const char* name, const auto& field) {
        // The text is empty only before the first field, since every visit appends at least a name
        // and a colon.
        if (!text.empty()) text += ", ";
        text += fmt::format("{}: {}", name, field);
    });
    return text;
}

namespace {

// A template because nlohmann's two JSON types differ: the ordered one keeps the visiting order,
// the plain one sorts its keys.
template <class Json>
void WriteLocation(Json& json, const LocationVo& location) {
    json = Json::object();
    ForEachField(location, [&](const char* key, const char*, const auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
            if (field.empty()) {
                // Reading skips null, so an empty text survives the round trip into a fresh
                // record.
                json[key] = nullptr;
                return;
            }
        }
        json[key] = field;
    });
}

}  // namespace

void to_json(nlohmann::json& json, const LocationVo& location) { WriteLocation(json, location); }
void to_json(nlohmann::ordered_json& json, const LocationVo& location) { WriteLocation(json, location); }

void from_json(const nlohmann::json& json, LocationVo& location) {
    // Without this check find would report every key as missing in an array or a text, and the
    // record would silently keep its values.
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "a location must be a JSON object, not " + std::string(json.type_name()), &json);
    ForEachField(location, [&](const char* key, const char*, auto& field) {
        const auto found = json.find(key);
        // The field keeps what it already holds, which is the default only if the caller passed a
        // fresh record.
        if (found == json.end() || found->is_null()) return;
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_integral_v<Field>) {
            // A number that is no integer, or out of the field's range, would be converted with
            // undefined behaviour: it is a member of the wrong type.
            const bool fits = found->is_number_unsigned()
                                  ? found->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<Field>::max())
                                  : found->is_number_integer() && found->get<std::int64_t>() >= std::numeric_limits<Field>::min() &&
                                        found->get<std::int64_t>() <= std::numeric_limits<Field>::max();
            // The unsigned test comes first because is_number_integer is also true for unsigned
            // numbers. A Status of 3000000000 exceeds 2147483647 and throws, and so does 200.0,
            // which is stored as a floating-point number. Fields visited earlier are already
            // assigned by then, so a throw can leave the record partly updated.
            if (!fits) {
                throw nlohmann::json::type_error::create(
                    302, std::string("the location member \"") + key + "\" must be an integer in range", &*found);
            }
        }
        found->get_to(field);
    });
}

}  // namespace Utils
