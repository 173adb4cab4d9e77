#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "utils/LocationVo.h"

// The stored geolocation record, as the service reads it back from the preferences.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzSupport::RoundTrip(
      "geolocation", FuzzSupport::Text(data, size),
      [](const std::string& text) { return nlohmann::json::parse(text).get<Utils::LocationVo>(); },
      [](const Utils::LocationVo& location) { return nlohmann::json(location).dump(); });
  return 0;
}
