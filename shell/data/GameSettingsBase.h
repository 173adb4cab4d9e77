#pragma once

#include <filesystem>
#include <memory>

#include "shell/data/IGameSettingsBase.h"

namespace Shell {

// The game-settings asset, authored in "GameSettings.json".
class GameSettingsBase : public IGameSettingsBase {
public:
    static constexpr const char* FileName = "GameSettings.json";

    explicit GameSettingsBase(std::shared_ptr<GameSettings> gameSettings) : gameSettings(std::move(gameSettings)) {}
    // Reads the asset from the data folder.
    [[nodiscard]] static std::shared_ptr<GameSettingsBase> Load(const std::filesystem::path& assetsFolder);

    [[nodiscard]] std::shared_ptr<GameSettings> Settings() const override { return gameSettings; }

private:
    std::shared_ptr<GameSettings> gameSettings;
};

}  // namespace Shell
