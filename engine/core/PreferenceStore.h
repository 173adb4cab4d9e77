#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace Engine::Core {

// The key-value store that outlives runs: 32-bit integers, 32-bit floats and texts by key. A key
// holds one kind at a time; reading it as another kind gives the default. Changes are kept in
// memory until Save writes them (the engine also saves unsaved changes at an orderly quit and
// when the app is paused). File-backed stores write a JSON object, via a temporary file renamed
// into place; a missing file is an empty store, an unreadable one is logged and treated as
// empty. Safe to call from any thread.
class PreferenceStore {
public:
    // In memory only: Save keeps nothing.
    PreferenceStore() = default;
    explicit PreferenceStore(std::filesystem::path file);
    PreferenceStore(const PreferenceStore&) = delete;  // one store per file
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    void SetInt(const std::string& key, std::int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    [[nodiscard]] std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const;
    [[nodiscard]] float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    [[nodiscard]] bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every entry now. A failed write is logged and leaves the file as it was.
    void Save();
    // Writes only when something changed since the last save or load.
    void SaveIfChanged();
    [[nodiscard]] bool hasUnsavedChanges() const;
    [[nodiscard]] const std::optional<std::filesystem::path>& file() const noexcept { return file_; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    void Load();
    void Set(const std::string& key, Value value);
    template <typename T>
    T Get(const std::string& key, T defaultValue) const;

    mutable std::mutex mutex_;
    std::optional<std::filesystem::path> file_;
    std::map<std::string, Value> values_;
    bool changed_ = false;
};

}  // namespace Engine::Core
