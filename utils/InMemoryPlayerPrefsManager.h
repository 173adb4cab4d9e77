#pragma once

#include "utils/IPlayerPrefsManager.h"

#include <map>

namespace Utils {

// The test substitute: values kept as they were stored, of any type, nothing written anywhere.
// Reading a missing key gives T's zero value; reading a value as another type than it was
// stored as throws std::bad_any_cast.
class InMemoryPlayerPrefsManager final : public IPlayerPrefsManager {
public:
    [[nodiscard]] bool HasKey(const std::string& key) override { return _values.contains(key); }
    void DeleteKey(const std::string& key) override { _values.erase(key); }
    void DeleteAll() override { _values.clear(); }
    void Save() override {}

protected:
    void SetAny(const std::string& key, std::any value) override { _values[key] = std::move(value); }
    [[nodiscard]] std::any GetAny(const std::string& key, const std::type_info& type) override;

private:
    std::map<std::string, std::any> _values;
};

}  // namespace Utils
