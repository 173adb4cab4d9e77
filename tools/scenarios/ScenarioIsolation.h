#pragma once

namespace Tests::Playable {

// What one scenario must not leave to the next in the process: the shared entity root, the
// entity uids issued, the substitution registry and the injector's instances. The data folder
// and the preferences come with each scenario's own engine (a fresh temporary folder).
struct ScenarioIsolation {
    // Call between scenarios, when no engine or composition of the last one is alive: the old
    // entity root is destroyed, so nothing may hold its contexts or entities any more.
    static void ResetProcessState();
};

}  // namespace Tests::Playable
