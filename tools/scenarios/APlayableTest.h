#pragma once

#include "tools/automation/UiTest.h"

namespace Tests::Playable {

// The base of the scenarios that play the game: the player's settings are kept in memory, so a
// scenario starts from the first-run defaults and leaves no settings file behind.
class APlayableTest : public Plugins::UITest::UiTest {
public:
    using UiTest::UiTest;

    // Registers a new in-memory store as the substitute for the player settings' store; a
    // scenario that substitutes more calls this first.
    void SubstituteResources() override;
};

}  // namespace Tests::Playable
