#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "shell/data/IAvatarBase.h"

namespace Shell {

// The avatar set, listed in "Avatars.json". The picker draws with the given integer range
// (minimum inclusive, maximum exclusive), the engine's in the game.
class AvatarBase : public IAvatarBase {
public:
    using RandomRange = std::function<int(int min, int max)>;
    static constexpr const char* FileName = "Avatars.json";

    AvatarBase(std::vector<SpritePtr> avatars, RandomRange range) : avatars(std::move(avatars)), range(std::move(range)) {}
    [[nodiscard]] static std::shared_ptr<AvatarBase> Load(const std::filesystem::path& assetsFolder, RandomRange range);

    [[nodiscard]] const std::vector<SpritePtr>& AllAvatars() const override { return avatars; }
    [[nodiscard]] SpritePtr GetAvatarByIndex(std::int32_t index) const override;
    // The draw covers 0 to count - 2 (one avatar: always 0), as it always has; when every index
    // there is excluded, or there is no avatar, it fails instead of drawing for ever.
    [[nodiscard]] std::int32_t GetRandomAvatarIndex(std::span<const std::int32_t> excludeIndexes) const override;

private:
    std::vector<SpritePtr> avatars;
    RandomRange range;
};

}  // namespace Shell
