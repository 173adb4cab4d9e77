/*
 * Loads the avatar list, looks avatars up by index and draws a random index that the caller has
 * not excluded.
 */
#include "shell/data/AvatarBase.h"

#include <algorithm>
#include <stdexcept>

#include "shell/data/AssetFile.h"

namespace Shell {

namespace {

bool Excluded(std::span<const std::int32_t> excluded, std::int32_t index) {
    return std::find(excluded.begin(), excluded.end(), index) != excluded.end();
}

}  // namespace

std::shared_ptr<AvatarBase> AvatarBase::Load(const std::filesystem::path& assetsFolder, RandomRange range) {
    return AssetFile::Parse(assetsFolder / FileName, [&](const nlohmann::json& j) {
        return std::make_shared<AvatarBase>(AssetFile::SpritesMember(j, "avatars"), std::move(range));
    });
}

AvatarBase::SpritePtr AvatarBase::GetAvatarByIndex(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= avatars.size())
        throw std::out_of_range("[AvatarBase] No avatar with index " + std::to_string(index));
    return avatars[static_cast<std::size_t>(index)];
}

std::int32_t AvatarBase::GetRandomAvatarIndex(std::span<const std::int32_t> excludeIndexes) const {
    // With 5 avatars the draw gives 0 to 3, so drawable is 4; with 1 avatar it gives 0 and
    // drawable is 1. The loop below tests just these indexes, so excluding 0 to 3 of 5 throws
    // although index 4 is free.
    const int count = static_cast<int>(avatars.size());
    // The draw's range: from 0 up to count - 1, exclusive; Range gives 0 when that is empty.
    const int drawable = std::max(count - 1, 1);
    bool any = false;
    for (int index = 0; count > 0 && index < drawable && !any; ++index) any = !Excluded(excludeIndexes, index);
    if (!any) throw std::invalid_argument("[AvatarBase] No avatar left to choose");
    // Redraws until an index is free. The check above has found at least one, without which this
    // loop would not end.
    while (true) {
        const int index = range(0, count - 1);
        if (!Excluded(excludeIndexes, index)) return index;
    }
}

}  // namespace Shell
