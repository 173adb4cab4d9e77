#pragma once

#include <memory>
#include <vector>

#include "engine/core/AudioClip.h"

namespace Shell {

// The music clips by track number: 0 plays in the game, 1 on the splash screen. A type of its
// own so that the container hands it over whole (a bare list of clips would be read as "every
// bound clip").
struct AudioTracks {
    std::vector<std::shared_ptr<Engine::Core::AudioClip>> Clips;
};

}  // namespace Shell
