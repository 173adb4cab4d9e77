/*
 * Drives MainBootstrap by hand to check the order in which it calls its systems and cleaners, and
 * what pause, dispose and reset do. The test systems write each call into one journal, so a whole
 * order is checked with a single comparison. The fixture builds the bootstraps and lends them the
 * shared contexts, which it resets when it is destroyed so that no entity reaches the next test.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "model/generated/InputMatcher.h"
#include "model/generated/SignalMatcher.h"
#include "rules/bootstrap/DestroyedCleaner.h"
#include "rules/bootstrap/MainBootstrap.h"

namespace {

using Journal = std::vector<std::string>;

// A system of every kind the bootstrap knows, writing each call into the journal.
class JournalSystem : public Engine::Ecs::IInitializeSystem, public Engine::Ecs::IExecuteSystem,
                      public Engine::Ecs::ICleanupSystem {
 public:
  // The journal is held by reference and shared by several systems, so it must outlive them all.
  JournalSystem(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
  void Initialize() override { _journal.push_back(_name + ".Initialize"); }
  void Execute() override { _journal.push_back(_name + ".Execute"); }
  void Cleanup() override { _journal.push_back(_name + ".Cleanup"); }

 protected:
  Journal& _journal;
  std::string _name;
};

// Late, fixed and GUI system in one, to show under which kind the bootstrap files a system that
// fits several.
class LateAndFixedSystem final : public JournalSystem, public Ecs::ILateSystem, public Ecs::IFixedSystem,
                                 public Ecs::IGuiSystem {
 public:
  using JournalSystem::JournalSystem;
  void Late() override { _journal.push_back(_name + ".Late"); }
  void Fixed() override { _journal.push_back(_name + ".Fixed"); }
  void Gui() override { _journal.push_back(_name + ".Gui"); }
};

class FixedSystem final : public JournalSystem, public Ecs::IFixedSystem {
 public:
  using JournalSystem::JournalSystem;
  void Fixed() override { _journal.push_back(_name + ".Fixed"); }
};

class CountingStartable final : public ::Utils::IStartable {
 public:
  int starts = 0;
  void Start() override { ++starts; }
};

// Each test declares the fixture before its bootstrap, so the bootstrap goes first, while the
// journal and the contexts it uses are still there.
struct BootstrapFixture {
  Journal journal;
  // The shared instance is not owned here, so the deleter does nothing; a default one would delete
  // an object that was not handed over.
  std::shared_ptr<Contexts> contexts = std::shared_ptr<Contexts>(&Contexts::sharedInstance(), [](Contexts*) {});
  std::shared_ptr<CountingStartable> startable = std::make_shared<CountingStartable>();

  // Every bootstrap made by one fixture gets the same startable, so its count adds up over all of
  // them.
  std::unique_ptr<Ecs::MainBootstrap> Make(std::vector<std::shared_ptr<Engine::Ecs::ISystem>> systems) {
    return std::make_unique<Ecs::MainBootstrap>("Test", contexts, std::move(systems),
                                                std::vector<std::shared_ptr<::Utils::IStartable>>{startable},
                                                std::vector<std::shared_ptr<Ecs::IResetable>>{});
  }
  // The four cleaners in the game's order.
  std::vector<std::shared_ptr<Engine::Ecs::ISystem>> Cleaners() {
    auto shared = [](auto& context) {
      using T = std::remove_reference_t<decltype(context)>;
      // The contexts belong to Contexts, so these pointers must not delete them either.
      return std::shared_ptr<T>(&context, [](T*) {});
    };
    // The order of this list is the order of destruction at a late tick.
    return {std::make_shared<Ecs::DestroyedCleaner<GameContext, GameEntity>>(shared(contexts->game()), GameMatcher::Destroyed()),
            std::make_shared<Ecs::DestroyedCleaner<InputContext, InputEntity>>(shared(contexts->input()), InputMatcher::Destroyed()),
            std::make_shared<Ecs::DestroyedCleaner<ActionContext, ActionEntity>>(shared(contexts->action()), ActionMatcher::Destroyed()),
            std::make_shared<Ecs::DestroyedCleaner<SignalContext, SignalEntity>>(shared(contexts->signal()), SignalMatcher::Destroyed())};
  }
  ~BootstrapFixture() { contexts->Reset(); }
};

TEST(MainBootstrap, RunsEverySystemInBindingOrder) {
  BootstrapFixture f;
  auto bootstrap = f.Make({std::make_shared<JournalSystem>(f.journal, "A"), std::make_shared<JournalSystem>(f.journal, "B")});
  bootstrap->Initialize();
  bootstrap->Tick();
  bootstrap->LateTick();
  // Each phase passes through all systems before the next begins: A and B both initialise, then
  // both execute, then both clean up. Execute comes from Tick and Cleanup from LateTick.
  EXPECT_EQ(f.journal, (Journal{"A.Initialize", "B.Initialize", "A.Execute", "B.Execute", "A.Cleanup", "B.Cleanup"}));
  EXPECT_EQ(f.startable->starts, 1);
}

TEST(MainBootstrap, SecondInitializeThrows) {
  BootstrapFixture f;
  auto bootstrap = f.Make({});
  bootstrap->Initialize();
  // The message is compared as well as the type, so the exception is caught by hand. Any other
  // type would leave the test and fail it.
  try {
    bootstrap->Initialize();
    FAIL() << "no exception";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "[MainBootstrap] Bootstrap already is initialized");
  }
  // The flag lives in the object: a new bootstrap of a new scene initialises.
  EXPECT_NO_THROW(f.Make({})->Initialize());
}

TEST(MainBootstrap, SystemIsFiledInTheFirstOfItsKindsOnly) {
  BootstrapFixture f;
  auto bootstrap = f.Make({std::make_shared<LateAndFixedSystem>(f.journal, "Both"), std::make_shared<FixedSystem>(f.journal, "Fixed")});
  // No Initialize comes first: the fixed, GUI and late callbacks do not wait for it.
  bootstrap->FixedTick();
  bootstrap->GuiRender();
  bootstrap->LateTick();
  // Both is a late system first: it gets no fixed or GUI call, and the feature holds it once.
  EXPECT_EQ(f.journal, (Journal{"Fixed.Fixed", "Both.Late", "Both.Cleanup", "Fixed.Cleanup"}));
  // Two systems went in and two must be held, even though one of them fits three of the kinds.
  EXPECT_EQ(bootstrap->feature().systems().size(), 2U);
}

TEST(MainBootstrap, PauseStopsEveryCallback) {
  BootstrapFixture f;
  auto bootstrap = f.Make({std::make_shared<LateAndFixedSystem>(f.journal, "S")});
  bootstrap->Initialize();
  // Drops the Initialize entry, so an empty journal below means that no paused callback got
  // through.
  f.journal.clear();
  bootstrap->Pause(true);
  bootstrap->Tick();
  bootstrap->LateTick();
  bootstrap->FixedTick();
  bootstrap->LateFixed();
  bootstrap->GuiRender();
  bootstrap->GizmoRender();
  EXPECT_TRUE(f.journal.empty());
  bootstrap->Pause(false);
  bootstrap->Tick();
  // Calls skipped during the pause are not made up afterwards: one Tick gives one Execute.
  EXPECT_EQ(f.journal, (Journal{"S.Execute"}));
}

TEST(MainBootstrap, CleanupDestroysMarkedEntitiesOnlyAtAnUnpausedLateTick) {
  BootstrapFixture f;
  auto bootstrap = f.Make(f.Cleaners());
  bootstrap->Initialize();
  bootstrap->Pause(true);
  GameEntity* card = f.contexts->game().CreateEntity();
  card->isDestroyed(true);
  ActionEntity* command = f.contexts->action().CreateEntity();
  command->isDestroyed(true);
  ActionEntity* kept = f.contexts->action().CreateEntity();
  bootstrap->LateTick();
  // The card is marked but still counted, because a paused late tick runs no cleaner.
  EXPECT_EQ(f.contexts->game().count(), 1U);
  bootstrap->Pause(false);
  bootstrap->LateTick();
  EXPECT_EQ(f.contexts->game().count(), 0U);
  // Of the two action entities only the marked one is gone, so one remains and it must be the
  // unmarked one.
  EXPECT_EQ(f.contexts->action().count(), 1U);
  EXPECT_TRUE(f.contexts->action().HasEntity(kept));
}

TEST(MainBootstrap, CleanersDestroyGameThenInputThenActionThenSignal) {
  BootstrapFixture f;
  std::vector<std::string> destroyed;
  Contexts& c = *f.contexts;
  c.game().OnEntityDestroyed.Subscribe([&](auto&, auto*) { destroyed.emplace_back("Game"); });
  c.input().OnEntityDestroyed.Subscribe([&](auto&, auto*) { destroyed.emplace_back("Input"); });
  c.action().OnEntityDestroyed.Subscribe([&](auto&, auto*) { destroyed.emplace_back("Action"); });
  c.signal().OnEntityDestroyed.Subscribe([&](auto&, auto*) { destroyed.emplace_back("Signal"); });
  // Marked from signal back to game, the reverse of the expected result, so the order seen can
  // come only from the cleaners.
  c.signal().CreateEntity()->isDestroyed(true);
  c.action().CreateEntity()->isDestroyed(true);
  c.input().CreateEntity()->isDestroyed(true);
  c.game().CreateEntity()->isDestroyed(true);
  auto bootstrap = f.Make(f.Cleaners());
  bootstrap->LateTick();
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Game", "Input", "Action", "Signal"}));
}

TEST(MainBootstrap, DisposeResetsTheContexts) {
  BootstrapFixture f;
  auto bootstrap = f.Make({});
  f.contexts->game().CreateEntity();
  f.contexts->game().CreateEntity();
  bootstrap->Dispose();
  EXPECT_EQ(f.contexts->game().count(), 0U);
  // The index must start over as well as the count, so entities created after a dispose are
  // numbered from the beginning again.
  EXPECT_EQ(f.contexts->game().creationIndex(), 0);
}

TEST(MainBootstrap, ResetEmptiesTheWorldAndInitialisesAgain) {
  BootstrapFixture f;
  auto bootstrap = f.Make({std::make_shared<JournalSystem>(f.journal, "A")});
  bootstrap->Initialize();
  f.contexts->action().CreateEntity();
  // Reset has to get past the flag that makes a plain second Initialize throw. The same system
  // object is initialised twice and the startable is started twice.
  bootstrap->Reset();
  EXPECT_EQ(f.contexts->action().count(), 0U);
  EXPECT_EQ(f.journal, (Journal{"A.Initialize", "A.Initialize"}));
  EXPECT_EQ(f.startable->starts, 2);
  // After the reset the bootstrap is ready to tick at once, with no further call to Initialize or
  // Pause.
  EXPECT_FALSE(bootstrap->isPaused());
  EXPECT_TRUE(bootstrap->isInitialized());
}

}  // namespace
