#pragma once

#include <string>

#include "tools/automation/Steps.h"

namespace Engine::Core {
class Engine;
}

namespace Tests::Playable {

// Checks on the game's entities that scenarios share.
struct GameplayAssert {
    // Waits (2 s) until every player entity of the Game context is alive. It holds as well when
    // there is no player entity among other entities, but never while the Game context is empty.
    [[nodiscard]] static Plugins::UITest::StepPtr PlayerExists(Engine::Core::Engine& engine,
                                                               std::string conditionName = "PlayerExists");
};

}  // namespace Tests::Playable
