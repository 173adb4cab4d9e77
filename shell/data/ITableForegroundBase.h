#pragma once

#include <memory>
#include <vector>

#include "engine/core/Texture.h"

namespace Shell {

// The table pictures of the themes.
class ITableForegroundBase {
public:
    virtual ~ITableForegroundBase() = default;

    // Indexed with PlayerSettings::TableForegroundIndex; the same list at every call.
    [[nodiscard]] virtual const std::vector<std::shared_ptr<const Engine::Core::Sprite>>& TableForegrounds() const = 0;
};

}  // namespace Shell
