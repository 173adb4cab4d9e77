/*
 * Looks values up for GetValue, whose any_cast, not this code, checks the type.
 */
#include "utils/InMemoryPlayerPrefsManager.h"

namespace Utils {

std::any InMemoryPlayerPrefsManager::GetAny(const std::string& key, const std::type_info&) {
    const auto found = _values.find(key);
    return found == _values.end() ? std::any() : found->second;
}

}  // namespace Utils
