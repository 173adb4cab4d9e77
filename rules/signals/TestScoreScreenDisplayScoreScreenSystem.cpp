/*
 * Creates one signal entity at initialisation, carrying the flag that
 * SignalDisplayScoreScreenSystem collects and consumes.
 */
#include "rules/signals/TestScoreScreenDisplayScoreScreenSystem.h"

namespace Ecs {

TestScoreScreenDisplayScoreScreenSystem::TestScoreScreenDisplayScoreScreenSystem(std::shared_ptr<SignalContext> signal)
    : _signal(std::move(signal)) {}

void TestScoreScreenDisplayScoreScreenSystem::Initialize() { _signal->CreateEntity()->isSignalDisplayScoreScreen(true); }

}  // namespace Ecs
