/*
 * Resets the state that outlives a scenario within the process, replacing the entity root with an
 * empty one and clearing three static stores.
 */
#include "tools/scenarios/ScenarioIsolation.h"

#include <memory>

#include "model/Contexts.h"
#include "rules/systems/UidGenerator.h"
#include "shell/ResourceSubstitute.h"
#include "tools/automation/DependencyInjector.h"

namespace Tests::Playable {

void ScenarioIsolation::ResetProcessState() {
    Contexts::sharedInstance(std::make_unique<Contexts>());
    Ecs::UidGenerator::Clear();
    ContainerUtil::ResourceSubstitute::Clear();
    Plugins::UITest::DependencyInjector::ClearCache();
}

}  // namespace Tests::Playable
