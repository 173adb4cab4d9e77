/*
 * Converts a Uid to and from text and JSON. Parse reads back what ToString writes, and both JSON
 * types share one pair of templates, so they store the same single key.
 */
#include "shell/types/Uid.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Utils {

namespace {

// Parse skips this many characters without comparing them.
constexpr std::size_t PrefixLength = 5;  // "Uid #"

template <class Json>
void WriteUid(Json& json, const Uid& uid) {
  json = Json::object();
  json["_value"] = uid._value;
}

template <class Json>
void ReadUid(const Json& json, Uid& uid) {
  uid._value = json.at("_value").template get<std::int32_t>();
}

}  // namespace

std::string Uid::ToString() const { return fmt::format("Uid #{0}", _value); }

Uid Uid::Parse(std::string_view value) {
  // Guards substr, which throws its own error past the end; the bare prefix passes here and fails
  // below as not a number.
  if (value.size() < PrefixLength) {
    throw std::out_of_range(fmt::format("[Uid] Can't parse \"{}\": shorter than the prefix", value));
  }
  const std::string_view number = value.substr(PrefixLength);
  std::int32_t parsed = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
  if (error == std::errc::result_out_of_range) {
    throw std::out_of_range(fmt::format("[Uid] Can't parse \"{}\": number out of range", value));
  }
  // Comparing end rejects trailing text such as "Uid #7x". A minus sign is read, so Empty's "Uid
  // #-1" comes back as -1.
  if (error != std::errc() || end != number.data() + number.size()) {
    throw std::invalid_argument(fmt::format("[Uid] Can't parse \"{}\": not a number", value));
  }
  return Uid(parsed);
}

std::string ToString(const Uid& uid) { return uid.ToString(); }

void to_json(nlohmann::json& json, const Uid& uid) { WriteUid(json, uid); }
void to_json(nlohmann::ordered_json& json, const Uid& uid) { WriteUid(json, uid); }
void from_json(const nlohmann::json& json, Uid& uid) { ReadUid(json, uid); }
void from_json(const nlohmann::ordered_json& json, Uid& uid) { ReadUid(json, uid); }

}  // namespace Utils
