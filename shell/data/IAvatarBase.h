#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Texture.h"

namespace Shell {

// Player pictures left from the trick-taking game; nothing in the solitaire reads them.
class IAvatarBase {
public:
    using SpritePtr = std::shared_ptr<const Engine::Core::Sprite>;

    virtual ~IAvatarBase() = default;

    [[nodiscard]] virtual const std::vector<SpritePtr>& AllAvatars() const = 0;
    // Throws std::out_of_range outside the list.
    [[nodiscard]] virtual SpritePtr GetAvatarByIndex(std::int32_t index) const = 0;
    // A random index from 0 to count - 2 that is not excluded; throws std::invalid_argument
    // when no such index exists.
    [[nodiscard]] virtual std::int32_t GetRandomAvatarIndex(std::span<const std::int32_t> excludeIndexes) const = 0;
};

}  // namespace Shell
