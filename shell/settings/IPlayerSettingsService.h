#pragma once

#include <memory>

#include "shell/settings/PlayerSettings.h"

namespace Shell {

// The project-wide access to the player's settings. Main thread only.
class IPlayerSettingsService {
public:
    virtual ~IPlayerSettingsService() = default;

    // The record held in memory; when none is held, the one stored in "/gamesettings" (then
    // held); without a stored one, the default-settings asset's own record, not held, so every
    // read returns that same object and a change made to it is what the next save stores.
    [[nodiscard]] virtual std::shared_ptr<PlayerSettings> Settings() = 0;
    // Holds the record, writes it to "/gamesettings" and passes its volumes and switches to the
    // audio player.
    virtual void SaveSettings(std::shared_ptr<PlayerSettings> settings) = 0;
};

}  // namespace Shell
