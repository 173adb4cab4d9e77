/*
 * Holds the settings a new player starts with and hands them out through the interface.
 */
#pragma once

#include <filesystem>
#include <memory>

#include "shell/data/IDefaultPlayerSettingsBase.h"

namespace Shell {

// The first-run player settings, authored in "DefaultPlayerSettings.json" with the stored
// settings' keys.
class DefaultPlayerSettingsBase : public IDefaultPlayerSettingsBase {
public:
    static constexpr const char* FileName = "DefaultPlayerSettings.json";

    explicit DefaultPlayerSettingsBase(std::shared_ptr<PlayerSettings> settings) : settings(std::move(settings)) {}
    [[nodiscard]] static std::shared_ptr<DefaultPlayerSettingsBase> Load(const std::filesystem::path& assetsFolder);

    // Every caller gets the same object, not a copy, so a change made through this pointer changes
    // the defaults for all its holders.
    [[nodiscard]] std::shared_ptr<PlayerSettings> Settings() const override { return settings; }

private:
    std::shared_ptr<PlayerSettings> settings;
};

}  // namespace Shell
