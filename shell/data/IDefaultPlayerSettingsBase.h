#pragma once

#include <memory>

#include "shell/settings/PlayerSettings.h"

namespace Shell {

// The first-run player settings.
class IDefaultPlayerSettingsBase {
public:
    virtual ~IDefaultPlayerSettingsBase() = default;

    // The asset's record itself, the same object at every call: the game may change it in memory
    // before its first save.
    [[nodiscard]] virtual std::shared_ptr<PlayerSettings> Settings() const = 0;
};

}  // namespace Shell
