#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/di/TypeName.h"
#include "rules/bootstrap/MainBootstrap.h"
#include "rules/systems/ITimeProvider.h"
#include "rules/utils/GameExtensions.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using RulesSupport::RulesHarness;

Ecs::MainBootstrap& Bootstrap(RulesHarness& harness) {
  return dynamic_cast<Ecs::MainBootstrap&>(*harness.scene().Resolve<Ecs::IBootstrap>());
}

TEST(EcsInstaller, BootstrapRunsTheTableThenTheEventSystemsThenTheFourCleaners) {
  RulesHarness harness;
  harness.Start();
  // The game's execution order, written out: the Urgent, High, Normal and Low groups in turn, each
  // by ascending order, ties in the listed sequence; then the views' event systems; then the cleaner
  // of each context.
  const std::vector<std::string> expected{
      "EngineTimeProvider",                 // Urgent -2000
      "UidInitializeSystem",                // Urgent -900
      "GameInitializeSystem",               // High 5
      "DeckInitializeSystem",               // Normal 1
      "UpperDeckInitSystem",                // Normal 2
      "StackInitializeSystem",              // Normal 3
      "FoundationInitSystem",               // Normal 5
      "CardInitializeSystem",               // Normal 12
      "StartNewGameSystem",                 // Normal 20
      "InstantiateSystem",                  // Normal 25
      "CardToStackDealSystem",              // Normal 30
      "RestartGameSystem",                  // Normal 35
      "StartDragCardSystem",                // Normal 100
      "MagicStickSystem",                   // Normal 100
      "PointerDownSystem",                  // Normal 240
      "DragSystem",                         // Normal 241
      "PointerUpSystem",                    // Normal 242
      "RecalculateDeckOrderSystem",         // Normal 250
      "CardMoveSystem",                     // Normal 250
      "DeckPlaySystem",                     // Normal 270
      "BackToDeckSystem",                   // Normal 281
      "ChangePlayingForPlayerGamerSystem",  // Normal 285
      "UpperDeckMoveCardSystem",            // Normal 285
      "UndoStepSystem",                     // Normal 300
      "CardPlaySystem",                     // Normal 300
      "ScoreCalculateSystem",               // Normal 400
      "TimerSystem",                        // Normal 500
      "AutoCollectionSystem",               // Normal 505
      "EndGameSystem",                      // Normal 510
      "HintSystem",                         // Normal 520
      "ShuffleSystem",                      // Normal 521
      "ShowMoveTimerSystem",                // Normal 525
      "EndDragCardSystem",                  // Low 350
      "SignalGameStartSystem",              // Low 2000
      "SaveGameSystem",                     // Low 2000
      "CardMoveSaveSystem",                 // Low 2001
      "RightLeftHandSystem",                // Low 2002
      "GameEventSystems",                   // the views hear of the frame's changes
      "DestroyedCleaner<GameContext",
      "DestroyedCleaner<InputContext",
      "DestroyedCleaner<ActionContext",
      "DestroyedCleaner<SignalContext",
  };
  std::vector<std::string> bound;
  for (const auto& system : Bootstrap(harness).feature().systems()) {
    const auto& boundSystem = *system;
    std::string name = Engine::Di::ShortTypeName(Engine::Di::TypeName(typeid(boundSystem)));
    // A cleaner's name carries both its template arguments; its context is enough here.
    if (name.starts_with("DestroyedCleaner<")) name = name.substr(0, name.find(','));
    bound.push_back(name);
  }
  EXPECT_EQ(bound, expected);
}

TEST(EcsInstaller, SystemsReadTheScenesTimeProviderNotTheProjects) {
  RulesHarness harness;
  harness.Start();
  const auto sceneTime = harness.scene().Resolve<Ecs::ITimeProvider>();
  EXPECT_NE(sceneTime, harness.project().Resolve<Ecs::ITimeProvider>());
  harness.Frames(1);  // the round start has cleared the table of cards
  // A key of no deck card, so the round's cards leave it alone. The project's provider is never
  // executed, so a card reading it would never move.
  GameEntity* card = Ecs::Utils::GameExtensions::CreateCard(harness.game(), {Core::Cards::ECardSuit::Clubs, static_cast<Core::Cards::ECardRank>(15)},
                                                            ::Utils::Uid(99));
  card->ReplacePosition(glm::vec3(0.0F));
  card->AddTargetTransform(Core::Utils::TransformInfo(glm::vec3(10.0F, 0.0F, 0.0F), glm::quat(1.0F, 0.0F, 0.0F, 0.0F)));
  harness.Frames(1);
  EXPECT_FLOAT_EQ(sceneTime->DeltaTime(), 1.0F / 30.0F);
  EXPECT_GT(card->position()->Value.x, 5.0F);
}

TEST(EcsInstaller, PauseSkipsTheSystemsButNotTheFrameTimers) {
  RulesHarness harness;
  harness.Start();
  harness.Frames(2);  // the deal has started
  Bootstrap(harness).Pause(true);
  harness.action().CreateEntity()->isRestartRound(true);
  harness.Frames(3);
  int inStacks = 0;
  for (GameEntity* card : harness.Cards()) inStacks += card->isInStack() ? 1 : 0;
  EXPECT_EQ(inStacks, 7);  // the first deal tick ran from its timer
  EXPECT_EQ(harness.log->Count("RemoveAllMoves"), 0);  // the restart waits for the systems
  Bootstrap(harness).Pause(false);
  harness.Frames(1);
  EXPECT_EQ(harness.log->Count("RemoveAllMoves"), 1);
}

}  // namespace
