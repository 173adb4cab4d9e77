#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Utils {

// The geolocation record: the outside service's answer members plus "ts", the Unix time in
// seconds at which it was fetched. JSON: every field under its member name; empty texts are
// written as null. Reading keeps the default of a member that is missing or null, ignores
// unknown members, and throws nlohmann's type error for a member of the wrong JSON type.
struct LocationVo {
    std::string Ip;
    int Status = 0;
    std::string City;
    std::string Region;
    std::string RegionCode;
    std::string RegionName;
    std::string AreaCode;
    std::string DmaCode;
    std::string CountryCode;
    std::string CountryName;
    int InEu = 0;
    std::string ContinentCode;
    std::string ContinentName;
    std::string Latitude;
    std::string Longitude;
    std::string LocationAccuracyRadius;
    std::string Timezone;
    std::int64_t TimestampSec = 0;

    friend bool operator==(const LocationVo&, const LocationVo&) = default;

    // Folds the fields in order: hash * 397 ^ next; an empty text hashes to 0.
    [[nodiscard]] std::int32_t GetHashCode() const noexcept;
    // "Ip: ..., Status: ..., ..., TimestampSec: ...".
    [[nodiscard]] std::string ToString() const;
};

void to_json(nlohmann::json& json, const LocationVo& location);
// The stored form: the members in declaration order.
void to_json(nlohmann::ordered_json& json, const LocationVo& location);
void from_json(const nlohmann::json& json, LocationVo& location);

}  // namespace Utils

template <>
struct std::hash<Utils::LocationVo> {
    [[nodiscard]] std::size_t operator()(const Utils::LocationVo& location) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(location.GetHashCode()));
    }
};
