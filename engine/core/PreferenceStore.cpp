/*
 * Keeps typed values in a map and mirrors them to a JSON file. The file constructor loads once;
 * after that getters and setters work on memory under the mutex, and changes raise a flag that
 * SaveIfChanged consults. The typed setters all pass through Set and the typed getters through
 * Get, so locking and the check of the kind sit in one place.
 */
#include "engine/core/PreferenceStore.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace Engine::Core {
namespace {

// One entry on disk: {"int": 1}, {"float": 0.5} or {"string": "text"}.
nlohmann::ordered_json ToJson(const std::variant<std::int32_t, float, std::string>& value) {
    nlohmann::ordered_json entry;
    if (auto* i = std::get_if<std::int32_t>(&value)) entry["int"] = *i;
    else if (auto* f = std::get_if<float>(&value)) entry["float"] = *f;
    else entry["string"] = std::get<std::string>(value);
    return entry;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    // A run killed mid-save leaves its temporary beside the file; the file itself is whole.
    AtomicFile::RemoveTemporaries(*file_);
    Load();
}

// Called from the constructor, before another thread can reach the store, so it takes no lock. It
// fills values_ directly rather than through Set, which leaves changed_ false after loading.
void PreferenceStore::Load() {
    std::optional<std::string> text;
    try {
        text = AtomicFile::Read(*file_);
    } catch (const std::exception& e) {
        Log::Error("[PreferenceStore] Can't read " + file_->string() + ": " + Log::Excerpt(e.what()));
        return;
    }
    // No text is not an error: the store starts empty and nothing is logged.
    if (!text) return;
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        Log::Error("[PreferenceStore] Can't read " + file_->string() + ": " + Log::Excerpt(e.what()));
        return;
    }
    if (!document.is_object()) {
        Log::Error("[PreferenceStore] Can't read " + file_->string() + ": not a JSON object");
        return;
    }
    for (const auto& [key, entry] : document.items()) {
        if (entry.is_object() && entry.size() == 1) {
            // The range is checked in 64 bits before narrowing: {"int": 3000000000} fails here,
            // matches no other kind and ends at the warning below.
            if (auto i = entry.find("int"); i != entry.end() && i->is_number_integer() &&
                                           i->get<std::int64_t>() >= INT32_MIN && i->get<std::int64_t>() <= INT32_MAX) {
                values_[key] = i->get<std::int32_t>();
                continue;
            }
            // Whole numbers pass too, so {"float": 1} loads as 1.0.
            if (auto f = entry.find("float"); f != entry.end() && f->is_number()) {
                values_[key] = f->get<float>();
                continue;
            }
            if (auto s = entry.find("string"); s != entry.end() && s->is_string()) {
                values_[key] = s->get<std::string>();
                continue;
            }
        }
        // Only this entry is lost, the rest still load. It stays in the file until the next Save,
        // which writes just what values_ holds.
        Log::Warning("[PreferenceStore] Skipped the malformed entry " + key + " of " + file_->string());
    }
}

void PreferenceStore::Set(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    values_[key] = std::move(value);
    // Raised even when the new value equals the old one.
    changed_ = true;
}

void PreferenceStore::SetInt(const std::string& key, std::int32_t value) { Set(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void PreferenceStore::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

template <typename T>
T PreferenceStore::Get(const std::string& key, T defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Null when the key holds another kind: an integer read through GetFloat gives the default,
    // not a converted number.
    if (auto* typed = std::get_if<T>(&it->second)) return *typed;
    return defaultValue;
}

std::int32_t PreferenceStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    return Get<std::int32_t>(key, defaultValue);
}
float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const { return Get<float>(key, defaultValue); }
std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get<std::string>(key, defaultValue);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (values_.erase(key) > 0) changed_ = true;
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (!values_.empty()) changed_ = true;
    values_.clear();
}

void PreferenceStore::Save() {
    std::lock_guard lock(mutex_);  // held through the write: two saves never interleave
    if (!file_) {
        // With no file there is nothing to write, so the changes count as handled.
        changed_ = false;
        return;
    }
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values_) document[key] = ToJson(value);
    try {
        AtomicFile::Write(*file_, document.dump(2));
        // Reached only when the write did not throw. After a failure the flag stays set, so a
        // later SaveIfChanged tries again. The dump is inside the try as well, because it throws
        // on text that is not valid UTF-8.
        changed_ = false;
    } catch (const std::exception& e) {
        Log::Error("[PreferenceStore] Can't write " + file_->string() + ": " + e.what());
    }
}

void PreferenceStore::SaveIfChanged() {
    // Both calls lock mutex_ themselves; it is not recursive, so holding it here would deadlock.
    if (hasUnsavedChanges()) Save();
}

bool PreferenceStore::hasUnsavedChanges() const {
    std::lock_guard lock(mutex_);
    return changed_;
}

}  // namespace Engine::Core
