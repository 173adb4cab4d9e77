/*
 * Swaps the player settings' store for an in-memory one through the substitution registry, where
 * ScenarioIsolation's clearing removes it again between scenarios.
 */
#include "tools/scenarios/APlayableTest.h"

#include <memory>

#include "shell/ResourceSubstitute.h"
#include "shell/settings/IDao.h"
#include "shell/settings/PlayerSettings.h"
#include "tools/mock/Mock.h"

namespace Tests::Playable {

void APlayableTest::SubstituteResources() {
    ContainerUtil::ResourceSubstitute::AddSubstitute<Shell::IDao<Shell::PlayerSettings>>(
        std::make_shared<Helpers::Mock::Mock::InMemoryDao<Shell::PlayerSettings>>());
}

}  // namespace Tests::Playable
