#pragma once

#include "engine/core/Component.h"

namespace Tests::Playable {

// Shows on a scenario's screen where the app keeps its data: when it starts it writes the
// persistent data folder's path into the text widget on its own object.
class TestPath final : public Engine::Core::Copyable<TestPath, Engine::Core::Behaviour> {
public:
    // Without a text widget on the object it logs an error and shows nothing.
    void Start() override;
};

}  // namespace Tests::Playable
