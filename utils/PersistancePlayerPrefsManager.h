#pragma once

#include "utils/IPlayerPrefsManager.h"

namespace Engine::Core {
class PreferenceStore;
}

namespace Utils {

// Preferences over the engine's store, which holds integers, floats and texts. Types are tried
// in the order int, bool, float, long (std::int64_t), string: a bool is the integer 1 or 0 and
// reads as true only from exactly 1; a long is its decimal text, so it keeps all 64 bits. Any
// other type throws std::invalid_argument naming it, and nothing is written. Holds no state.
class PersistancePlayerPrefsManager final : public IPlayerPrefsManager {
public:
    explicit PersistancePlayerPrefsManager(Engine::Core::PreferenceStore& store) noexcept : store_(store) {}

    [[nodiscard]] bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;

protected:
    void SetAny(const std::string& key, std::any value) override;
    // A missing key throws std::invalid_argument("PlayerPrefs does not contain key ..."); a long
    // whose text is not an integer throws std::invalid_argument or std::out_of_range.
    [[nodiscard]] std::any GetAny(const std::string& key, const std::type_info& type) override;

private:
    Engine::Core::PreferenceStore& store_;
};

}  // namespace Utils
