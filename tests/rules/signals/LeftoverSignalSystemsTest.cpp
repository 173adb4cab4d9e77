/*
 * Drives three signal systems directly, without the rules harness, and observes them from both
 * ends. Notifications are entities in the fixture's own signal context, and window requests arrive
 * through a SignalBus handler that collects their types in a list. A test creates the notification
 * first, then calls Execute or Initialize once and inspects both.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/di/SignalBus.h"
#include "model/Contexts.h"
#include "rules/signals/SignalDisplayScoreScreenSystem.h"
#include "rules/signals/SignalDisplayWinnerSystem.h"
#include "rules/signals/TestScoreScreenDisplayScoreScreenSystem.h"
#include "ui/framework/EWindowLayer.h"
#include "ui/framework/GameWindows.h"
#include "ui/framework/SignalOpenWindow.h"

namespace {

using Ui::Framework::EWindowLayer;
using Ui::Framework::SignalOpenWindow;
using Ui::Framework::WindowType;

// The three systems left from the trick-taking game run only when someone builds them by hand:
// a root of their own keeps the shared one untouched.
struct Leftovers : ::testing::Test {
  Contexts contexts;
  // Built with an empty owner, this pointer does not keep the context alive or delete it. It is
  // valid only as long as contexts, which is declared first and so destroyed last.
  std::shared_ptr<SignalContext> signal{std::shared_ptr<SignalContext>(), &contexts.signal()};
  std::shared_ptr<Engine::Di::SignalBus> bus = std::make_shared<Engine::Di::SignalBus>();
  std::vector<WindowType> opened;
  // Declared after opened, so it is released before the list its handler writes to.
  Engine::Rx::DisposablePtr subscription;

  void SetUp() override {
    bus->DeclareSignal<SignalOpenWindow>(EWindowLayer::Local);
    subscription = bus->Subscribe<SignalOpenWindow>(EWindowLayer::Local, [this](const SignalOpenWindow& s) {
      // A request without a type is not recorded; the test avoids dereferencing an empty Type.
      if (s.Type) opened.push_back(*s.Type);
    });
  }
};

TEST_F(Leftovers, WinnerNotificationOpensTheWinnerWindowOncePerNotification) {
  Ecs::SignalDisplayWinnerSystem system(signal, bus);
  contexts.signal().CreateEntity()->isSignalDisplayWinner(true);
  contexts.signal().CreateEntity()->isSignalDisplayWinner(true);
  system.Execute();
  ASSERT_EQ(opened.size(), 2U);
  EXPECT_EQ(opened[0], WindowType::Of<Ui::Windows::WinnerOrLooserWindow>());
  // Handled notifications are marked as destroyed and left in place, so the flag can still be read
  // after Execute.
  for (SignalEntity* e : contexts.signal().GetEntities()) EXPECT_TRUE(e->isDestroyed());
}

TEST_F(Leftovers, ScoreScreenNotificationIsOnlyConsumed) {
  Ecs::SignalDisplayScoreScreenSystem system(signal, bus);
  SignalEntity* notification = contexts.signal().CreateEntity();
  notification->isSignalDisplayScoreScreen(true);
  system.Execute();
  EXPECT_TRUE(notification->isDestroyed());
  EXPECT_TRUE(opened.empty());
}

TEST_F(Leftovers, TestScoreScreenSystemRaisesTheScoreScreenNotificationAtStart) {
  Ecs::TestScoreScreenDisplayScoreScreenSystem system(signal);
  system.Initialize();
  ASSERT_EQ(contexts.signal().count(), 1U);
  EXPECT_TRUE(contexts.signal().GetEntities()[0]->isSignalDisplayScoreScreen());
}

}  // namespace
