#pragma once

#include <cstdint>

#include "shell/settings/EOrientationType.h"

namespace Shell {

// The player's choices, stored in "/gamesettings". Held by std::shared_ptr: writers take
// Settings(), change fields on that object and save it again. A new record has FirstStart set and
// everything else 0 or false; the first-run values come from the default-settings asset. The
// field order is the stored key order.
struct PlayerSettings {
    // Index into the table-foreground list.
    std::int32_t TableForegroundIndex = 0;
    // Index into the card-back list.
    std::int32_t CardBackTextureIndex = 0;
    std::int32_t PlayerAvatarIndex = 0;
    EOrientationType OrientationType = EOrientationType::Vertical;
    // 0 to 1.
    float MusicVolume = 0.0f;
    // Effects and interface sounds, 0 to 1.
    float SoundFxVolume = 0.0f;
    bool MusicOn = false;
    bool SoundFxOn = false;
    bool VibrationOn = false;
    // The table is mirrored for left-handed play.
    bool LeftHandMode = false;
    // True until the first game of the app has begun.
    bool FirstStart = true;
    // Remaining uses of the magic stick and of the shuffle of hidden cards.
    std::int32_t StickCount = 0;
    std::int32_t ShuffleCount = 0;

    friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

}  // namespace Shell
