#pragma once

#include <cstdint>

#include "shell/data/TransformVo.h"

namespace Shell {

// The game's authored constants: camera and table placement, card offsets and the idle time
// before a move is shown. Field order is the asset's key order.
struct GameSettings {
    // The camera in landscape and in portrait; it is orthographic and looks straight down.
    TransformVo CameraHorizTransform;
    TransformVo CameraVertTransform;
    TransformVo TableTransform;
    // Kept with the asset; nothing reads it.
    float CardInitialZPos = 0.0f;
    // The step between two neighbouring cards of a stack along the table (along x in portrait,
    // along negative z in landscape); also how far a dragged card is lifted.
    float PutOnTableZThreshold = 0.0f;
    // The height step between two stacked cards, and between a pile and its first card.
    float PutOnTableYThreshold = 0.0f;
    // Kept with the asset; nothing reads them.
    std::int32_t FastGameDelayFrames = 0;
    std::int32_t StandardGameDelayFrames = 0;
    // Seconds without a touch before an available move is highlighted.
    std::int32_t TimeForHelp = 0;
};

}  // namespace Shell
