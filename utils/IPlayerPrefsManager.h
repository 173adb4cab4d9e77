#pragma once

#include <any>
#include <string>
#include <typeinfo>

namespace Utils {

// The one way the game's services keep small typed values between runs. SetValue never writes
// to disk; a caller that must not lose a write calls Save right after it.
//
// The typed operations are templates over two virtual hooks that carry the value as std::any
// together with its type, so that each implementation decides which types it can keep.
class IPlayerPrefsManager {
public:
    virtual ~IPlayerPrefsManager() = default;

    template <class T>
    void SetValue(const std::string& key, const T& val) {
        SetAny(key, std::any(val));
    }
    void SetValue(const std::string& key, const char* val) { SetValue<std::string>(key, std::string(val)); }

    template <class T>
    [[nodiscard]] T GetValue(const std::string& key) {
        std::any value = GetAny(key, typeid(T));
        if (!value.has_value()) return T{};
        return std::any_cast<T>(value);
    }

    // The stored value when the key exists, else defaultValue; a missing key never fails.
    template <class T>
    [[nodiscard]] T GetValue(const std::string& key, T defaultValue) {
        return HasKey(key) ? GetValue<T>(key) : defaultValue;
    }
    [[nodiscard]] std::string GetValue(const std::string& key, const char* defaultValue) {
        return GetValue<std::string>(key, std::string(defaultValue));
    }

    [[nodiscard]] virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;

protected:
    virtual void SetAny(const std::string& key, std::any value) = 0;
    // A std::any holding exactly `type`, an empty one for T's zero value, or an exception.
    [[nodiscard]] virtual std::any GetAny(const std::string& key, const std::type_info& type) = 0;
};

}  // namespace Utils
