/*
 * Maps typed values onto the few kinds the engine's preference store holds, and back. SetAny picks
 * the store call from the type inside the std::any, GetAny from the type the caller asks for. No
 * type is recorded beside a value, so a key has to be read with the type it was written with.
 */
#include "utils/PersistancePlayerPrefsManager.h"

#include "engine/core/PreferenceStore.h"
#include "engine/di/TypeName.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace Utils {

namespace {

std::string ShortName(const std::type_info& type) { return Engine::Di::ShortTypeName(Engine::Di::TypeName(type)); }

// The whole text as a signed 64-bit number; a sign, digits and nothing else.
std::int64_t ParseLong(const std::string& text) {
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars accepts a leading minus but no plus, so the plus is stepped over here.
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // Tested before the general error check, which would otherwise report an overflow as text that
    // is not an integer.
    if (error == std::errc::result_out_of_range) throw std::out_of_range("\"" + text + "\" is outside the range of a 64-bit integer");
    // For "12a" the parse succeeds with 12 but stops before the end, so the text is rejected.
    if (error != std::errc() || end != last || first == last) throw std::invalid_argument("\"" + text + "\" is not an integer");
    return value;
}

}  // namespace

bool PersistancePlayerPrefsManager::HasKey(const std::string& key) { return store_.HasKey(key); }
void PersistancePlayerPrefsManager::DeleteKey(const std::string& key) { store_.DeleteKey(key); }
void PersistancePlayerPrefsManager::DeleteAll() { store_.DeleteAll(); }
void PersistancePlayerPrefsManager::Save() { store_.Save(); }

void PersistancePlayerPrefsManager::SetAny(const std::string& key, std::any value) {
    const std::type_info& type = value.type();
    // The match is on the exact type with no conversions: a short, a string literal held as const
    // char* or an empty any ends in the throw.
    if (type == typeid(int)) store_.SetInt(key, std::any_cast<int>(value));
    else if (type == typeid(bool)) store_.SetInt(key, std::any_cast<bool>(value) ? 1 : 0);
    else if (type == typeid(float)) store_.SetFloat(key, std::any_cast<float>(value));
    else if (type == typeid(std::int64_t)) store_.SetString(key, std::to_string(std::any_cast<std::int64_t>(value)));
    else if (type == typeid(std::string)) store_.SetString(key, std::any_cast<std::string>(std::move(value)));
    else throw std::invalid_argument("Cannot store value with type + " + ShortName(type) + " to PlayerPrefs");
}

std::any PersistancePlayerPrefsManager::GetAny(const std::string& key, const std::type_info& type) {
    // Checked first, so a missing key is reported as such instead of yielding whatever the store
    // returns for it.
    if (!HasKey(key)) throw std::invalid_argument("PlayerPrefs does not contain key " + key);
    if (type == typeid(int)) return store_.GetInt(key);
    if (type == typeid(bool)) return store_.GetInt(key) == 1;
    if (type == typeid(float)) return store_.GetFloat(key);
    if (type == typeid(std::int64_t)) return ParseLong(store_.GetString(key));
    if (type == typeid(std::string)) return store_.GetString(key);
    throw std::invalid_argument("Cannot get value with type + " + ShortName(type) + " by key " + key + " from PlayerPrefs");
}

}  // namespace Utils
