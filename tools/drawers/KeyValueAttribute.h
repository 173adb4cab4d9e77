#pragma once

#include <string_view>

namespace Utils::Drawers::Key {

// A property-drawer mark for a list: the editor labels each element by the element's field of
// this name. Carried as a constant beside the list it marks.
struct KeyValueAttribute {
    std::string_view PropertyName;

    constexpr explicit KeyValueAttribute(std::string_view propertyName) noexcept : PropertyName(propertyName) {}
};

}  // namespace Utils::Drawers::Key
