#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <variant>

namespace Ads {

// Where in the game an ad is shown, as "key" or "key.value" for the analytics event.
class AdPlace {
public:
    // One piece: the place text itself; two pieces: {first piece: second piece}.
    using Event = std::variant<std::string, std::map<std::string, std::string>>;

    AdPlace() = default;
    explicit AdPlace(std::string place) : place_(std::move(place)) {}

    [[nodiscard]] const std::string& Place() const noexcept { return place_; }

    // Splits the place at "." dropping empty pieces. More than two pieces throw
    // std::invalid_argument "[AdPlace] Event keys more 2! Event: <place>"; a place with no piece
    // at all gives its text back unchanged.
    [[nodiscard]] Event GetEvent() const;

    // "Place: <place>"
    [[nodiscard]] std::string ToString() const { return "Place: " + place_; }

    friend bool operator==(const AdPlace&, const AdPlace&) = default;

private:
    std::string place_;
};

}  // namespace Ads

template <>
struct std::hash<Ads::AdPlace> {
    std::size_t operator()(const Ads::AdPlace& place) const noexcept {
        return place.Place().empty() ? 0 : std::hash<std::string>{}(place.Place());
    }
};
