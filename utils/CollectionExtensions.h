#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Utils {

// Lookups over lists of engine objects by their name, case tests on texts, Base64 text and
// small list helpers. Items are pointers to scene objects or components (a component's name is
// its object's); null entries are skipped. Case is ignored the way the invariant culture does
// for ASCII letters; other letters must match exactly.
namespace CollectionExtensions {

// The Base64 text of the UTF-8 bytes.
[[nodiscard]] std::string Base64Encode(std::string_view plainText);
// Throws std::invalid_argument when the text is not Base64 (padding included).
[[nodiscard]] std::string Base64Decode(std::string_view base64EncodedData);

[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b) noexcept;
[[nodiscard]] std::string ToLowerInvariant(std::string_view text);

[[nodiscard]] bool Contains(std::span<const std::string> array, std::string_view element);
[[nodiscard]] bool ContainsIgnoreCase(std::span<const std::string> list, std::string_view element);

[[nodiscard]] inline const std::string& NameOf(const Engine::Core::SceneObject& object) noexcept { return object.name(); }
[[nodiscard]] inline const std::string& NameOf(const Engine::Core::Component& component) noexcept {
    return component.sceneObject().name();
}

// The first non-null item for which the test holds; null when none.
template <class T, class Test>
[[nodiscard]] T* FirstWhere(const std::vector<T*>& list, Test test) {
    for (T* item : list)
        if (item && test(*item)) return item;
    return nullptr;
}

// The first item whose name equals name exactly; null when none.
template <class T>
[[nodiscard]] T* GetByName(const std::vector<T*>& list, std::string_view name) {
    return FirstWhere(list, [name](const T& item) { return NameOf(item) == name; });
}

template <class T>
[[nodiscard]] bool ContainsName(const std::vector<T*>& list, std::string_view name) {
    return GetByName(list, name) != nullptr;
}

// The first item whose name equals name ignoring case; null when none.
template <class T>
[[nodiscard]] T* GetWithName(const std::vector<T*>& list, std::string_view name) {
    return FirstWhere(list, [name](const T& item) { return EqualsIgnoreCase(NameOf(item), name); });
}

template <class T>
[[nodiscard]] bool Contains(const std::vector<T*>& list, std::string_view name) {
    return GetWithName(list, name) != nullptr;
}

// The first item whose name contains name, case-sensitive; null when none.
template <class T>
[[nodiscard]] T* GetWithNameContaining(const std::vector<T*>& array, std::string_view name) {
    return FirstWhere(array, [name](const T& item) { return NameOf(item).find(name) != std::string::npos; });
}

// The entry under name in lower case (the map's keys are expected in lower case); null when absent.
template <class Map>
[[nodiscard]] const typename Map::mapped_type* GetWithCaseInsensitiveNameOrNull(const Map& map, std::string_view name) {
    const auto found = map.find(ToLowerInvariant(name));
    return found == map.end() ? nullptr : &found->second;
}

// The first component whose own scene object is inactive (its parents do not count); null when none.
template <class T>
[[nodiscard]] T* GetFirstInactiveOrNull(const std::vector<T*>& list) {
    return FirstWhere(list, [](const T& item) { return !item.sceneObject().activeSelf(); });
}

template <class T>
[[nodiscard]] std::vector<T> AddAndReturn(const std::vector<T>& array, const std::vector<T>& addition) {
    std::vector<T> joined;
    joined.reserve(array.size() + addition.size());
    joined.insert(joined.end(), array.begin(), array.end());
    joined.insert(joined.end(), addition.begin(), addition.end());
    return joined;
}

// Appends the element unless an equal one is there; true when it was appended.
template <class T>
bool AddIfNotPresent(std::vector<T>& list, const T& element) {
    if (std::find(list.begin(), list.end(), element) != list.end()) return false;
    list.push_back(element);
    return true;
}

}  // namespace CollectionExtensions

}  // namespace Utils
