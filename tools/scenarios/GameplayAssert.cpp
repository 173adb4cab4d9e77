/*
 * Builds a waiting step from two tests: the filter picks the player entities, and the match
 * requires that each picked one is not destroyed.
 */
#include "tools/scenarios/GameplayAssert.h"

#include "tools/automation/EntityMatch.h"

namespace Tests::Playable {

Plugins::UITest::StepPtr GameplayAssert::PlayerExists(Engine::Core::Engine& engine, std::string conditionName) {
    return UITest::Custom::Conditions::EntityMatchCase<GameEntity>::Builder(engine)
        .SetConditionName(std::move(conditionName))
        .SetEntityFilter([](GameEntity& entity) { return entity.isPlayer(); })
        .SetEntityMatch([](GameEntity& entity) { return !entity.isDestroyed(); })
        .Build();
}

}  // namespace Tests::Playable
