#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "shell/StoredFile.h"
#include "shell/settings/IDao.h"
#include "utils/CollectionExtensions.h"

namespace Shell {

// One record as one file in the persistent data folder, named by the file name given at binding
// ("/gamesettings"): the standard Base64 of the UTF-8 JSON text, on one line. T is written with
// its to_json(nlohmann::ordered_json&, const T&) as one compact object and read with its
// from_json(const nlohmann::json&, T&, std::vector<std::string>& notes), which leaves members it
// can't use at their defaults and names them (a T without one is read whole or not at all by its
// from_json(const nlohmann::json&, T&)). A file that is not Base64, whose JSON does not
// parse or is not the kind of value T is, is logged, moved aside and read as absent. Transient:
// no state beyond the path.
template <class T>
class LocalStorageDao : public IDao<T> {
public:
    LocalStorageDao(std::filesystem::path persistentDataPath, std::string filename)
        : _persistentDataPath(std::move(persistentDataPath)), _filename(std::move(filename)) {}

    void Save(std::shared_ptr<T> entity) override {
        if (!entity) throw std::invalid_argument("[LocalStorageDao] Can't save a null record to " + _filename);
        const nlohmann::ordered_json json = *entity;
        StoredFile::Write(GetPath(), Utils::CollectionExtensions::Base64Encode(json.dump()));
    }

    [[nodiscard]] std::shared_ptr<T> Load() override {
        StoredFile::RemoveTemporaries(GetPath(), Owner);
        return StoredFile::Load(GetPath(), Owner, [](const std::string& text, StoredFile::Notes& notes) {
            const std::string jsonText = Utils::CollectionExtensions::Base64Decode(text);
            auto entity = std::make_shared<T>();
            const nlohmann::json json = nlohmann::json::parse(jsonText);
            if constexpr (requires { from_json(json, *entity, notes); }) {
                from_json(json, *entity, notes);
            } else {
                from_json(json, *entity);
            }
            return entity;
        });
    }

    void Remove() override { StoredFile::Delete(GetPath()); }

    [[nodiscard]] bool Exists() override {
        std::error_code error;
        return std::filesystem::exists(GetPath(), error);
    }

private:
    static constexpr std::string_view Owner = "LocalStorageDao";

    // The folder's text followed by the name, which begins with "/".
    [[nodiscard]] std::filesystem::path GetPath() const {
        return std::filesystem::path(_persistentDataPath.string() + _filename);
    }

    std::filesystem::path _persistentDataPath;
    std::string _filename;
};

}  // namespace Shell
