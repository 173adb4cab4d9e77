#pragma once

#include <memory>

#include "shell/data/GameSettings.h"

namespace Shell {

class IGameSettingsBase {
public:
    virtual ~IGameSettingsBase() = default;

    // The asset's record, the same object at every call.
    [[nodiscard]] virtual std::shared_ptr<GameSettings> Settings() const = 0;
};

}  // namespace Shell
