/*
 * Runs play scenarios through the UI test runner to check that they stay apart from real data and
 * from each other. A fixture builds the engine, event system, runner and an empty scenario, and
 * each test hands the runner a step to execute. Settings saved during a scenario must land in
 * memory, and that substitution must end with the run. Because contexts, substitutes, the uid
 * counter and resolved dependencies are shared by the whole process, they are reset around tests,
 * and the last test checks that reset directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "engine/core/SceneContextHost.h"
#include "engine/di/Context.h"
#include "engine/ui/EventSystem.h"
#include "model/Contexts.h"
#include "shell/ResourceSubstitute.h"
#include "shell/settings/PlayerSettings.h"
#include "shell/settings/SaveFilesPersistenceInstaller.h"
#include "tests/support/EngineHarness.h"
#include "tools/automation/UiTestRunner.h"
#include "tools/mock/Mock.h"
#include "tools/scenarios/APlayableTest.h"
#include "rules/systems/UidGenerator.h"
#include "tools/automation/DependencyInjector.h"
#include "tools/scenarios/GameplayAssert.h"
#include "tools/scenarios/ScenarioIsolation.h"

namespace {

using Plugins::UITest::ActionStep;
using Plugins::UITest::UiTestRunner;
using Tests::Playable::GameplayAssert;

// Adds nothing to the base, so a run shows only what each scenario gets by default.
class SettingsScenario final : public Tests::Playable::APlayableTest {
public:
    using APlayableTest::APlayableTest;
};

// Members are built in the order declared and destroyed in reverse. The engine reference needs the
// harness, the event system needs the engine, the runner is given the dump's address, and the
// scenario uses both engine and events, so they can't be reordered freely.
struct PlayableTest : testing::Test {
    TestSupport::EngineHarness harness;
    Engine::Core::Engine& engine = harness.engine();
    Engine::Ui::EventSystem events{engine};
    std::ostringstream dump;
    UiTestRunner runner{UiTestRunner::Options{.maxFrames = 300}, &dump};
    SettingsScenario scenario{engine, events};

    // A fresh set of contexts keeps entities left by an earlier test from affecting the player
    // checks.
    void SetUp() override { Contexts::sharedInstance(std::make_unique<Contexts>()); }
    void TearDown() override {
        Contexts::sharedInstance(std::make_unique<Contexts>());
        ContainerUtil::ResourceSubstitute::Clear();
    }
};

TEST_F(PlayableTest, ThePlayerSettingsOfAScenarioStayInMemory) {
    // Declared outside the step so that the resolved object can be examined after the run has
    // ended.
    std::shared_ptr<Shell::IDao<Shell::PlayerSettings>> dao;
    // Resolving has to happen inside a step, because the in-memory substitute is in place only
    // while the scenario runs.
    auto play = std::make_shared<ActionStep>([&] {
        Engine::Di::ProjectContext project;
        // The file-based installer is set up with the real data path on purpose: the scenario must
        // win over it.
        project.AddInstaller(std::make_shared<Shell::SaveFilesPersistenceInstaller>(harness.dataPath()));
        project.Initialize();
        dao = project.Container().Resolve<Shell::IDao<Shell::PlayerSettings>>();
        auto settings = std::make_shared<Shell::PlayerSettings>();
        settings->MusicVolume = 0.25f;
        dao->Save(settings);
        project.Dispose();
    });
    auto result = runner.Run(scenario, play);
    ASSERT_TRUE(result.passed) << result.error;
    // The concrete type proves that the substitute was resolved, and the missing file further down
    // proves that nothing went to disk.
    EXPECT_NE(std::dynamic_pointer_cast<Tests::Helpers::Mock::Mock::InMemoryDao<Shell::PlayerSettings>>(dao), nullptr);
    ASSERT_NE(dao->Load(), nullptr);
    EXPECT_FLOAT_EQ(dao->Load()->MusicVolume, 0.25f);
    EXPECT_FALSE(std::filesystem::exists(harness.dataPath() / "gamesettings")) << "no settings file is written";

    std::shared_ptr<Shell::IDao<Shell::PlayerSettings>> left;
    EXPECT_FALSE(ContainerUtil::ResourceSubstitute::GetSubstituteData(left)) << "the substitute ends with the scenario";
    EXPECT_TRUE(runner.Run(scenario, std::make_shared<ActionStep>([] {})).passed) << "a second scenario substitutes again";
}

TEST_F(PlayableTest, PlayerExistsHoldsWhileEveryPlayerIsAliveButNeverOnAnEmptyTable) {
    GameContext& game = Contexts::sharedInstance().game();
    auto empty = runner.Run(scenario, GameplayAssert::PlayerExists(engine));
    // With no entity at all the assertion keeps waiting and then times out; an empty table doesn't
    // count as success.
    EXPECT_EQ(empty.error, "Operation timed out: EntityMatch(PlayerExists : )");
    // At 30 frames a second, 2 s is about 60 frames. That is well below the runner's limit of 300,
    // so the assertion's own timeout ended the run.
    EXPECT_NEAR(static_cast<float>(empty.frames) / 30.0f, 2.0f, 0.1f) << "the builder's 2 s";

    game.CreateEntity();
    EXPECT_TRUE(runner.Run(scenario, GameplayAssert::PlayerExists(engine)).passed) << "no player among other entities";

    GameEntity* player = game.CreateEntity();
    player->isPlayer(true);
    EXPECT_TRUE(runner.Run(scenario, GameplayAssert::PlayerExists(engine)).passed);

    // The entity is still in the context and only flagged, which is enough to make the match fail.
    // The second argument replaces the name used in the message.
    player->isDestroyed(true);
    EXPECT_EQ(runner.Run(scenario, GameplayAssert::PlayerExists(engine, "Gamer")).error,
              "Operation timed out: EntityMatch(Gamer : Unexpected entity match case)");
}

TEST(ScenarioIsolation, LeavesNothingOfOneScenarioToTheNext) {
    // A type local to this test can't have been registered or resolved elsewhere.
    struct Shared {};
    Contexts::sharedInstance().game().CreateEntity();
    (void)Ecs::UidGenerator::Next();
    (void)Ecs::UidGenerator::Next();
    ContainerUtil::ResourceSubstitute::AddSubstitute(std::make_shared<Shared>());
    (void)Plugins::UITest::DependencyInjector::Resolve<Shared>();

    Tests::Playable::ScenarioIsolation::ResetProcessState();
    EXPECT_TRUE(Contexts::sharedInstance().game().GetEntities().empty());
    // Taking a uid moves the shared counter on again, which is why the state is reset once more at
    // the end.
    EXPECT_EQ(Ecs::UidGenerator::Next(), Utils::Uid(0)) << "the piles get the uids of a first game again";
    std::shared_ptr<Shared> substitute;
    EXPECT_FALSE(ContainerUtil::ResourceSubstitute::GetSubstituteData(substitute));
    EXPECT_FALSE(Plugins::UITest::DependencyInjector::IsCached<Shared>());
    Tests::Playable::ScenarioIsolation::ResetProcessState();
}

}  // namespace
