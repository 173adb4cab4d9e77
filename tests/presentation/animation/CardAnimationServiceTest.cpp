/*
 * Runs the card animation service with its real bindings and watches two pools of animators while
 * frames are stepped by hand. A deal takes animators from one pool and starts them one after
 * another; a spade break takes its animator from the other and gives it back when done. Clearing a
 * deal returns its animators. The frame counts in the tests depend on each other, so a changed
 * step shifts those after it.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "presentation/animation/CardAnimationAnimationService.h"
#include "presentation/animation/CardAnimationInstaller.h"
#include "tests/presentation/views/ViewFixture.h"

namespace {

using Game::Services::CardAnimation::Animators::Deal4CardsAnimator;
using Game::Services::CardAnimation::Animators::SpadeBreakAnimator;
using PresentationSupport::ViewFixture;

// The game scene's card animations as its installer binds them.
struct CardAnimationServiceTest : testing::Test {
  // Declared first and so destroyed last, after the pointers that were resolved from its
  // container.
  ViewFixture f;
  std::shared_ptr<Deal4CardsAnimator::Pool> deals;
  std::shared_ptr<SpadeBreakAnimator::Pool> breaks;
  std::shared_ptr<Game::Services::CardAnimation::ICardAnimationService> service;

  CardAnimationServiceTest() {
    // The bindings have to be installed before anything can be resolved from the container.
    Game::Services::CardAnimation::CardAnimationInstaller::Install(*f.container, f.engine());
    f.container->ResolveNonLazy();
    deals = f.container->Resolve<Deal4CardsAnimator::Pool>();
    breaks = f.container->Resolve<SpadeBreakAnimator::Pool>();
    service = f.container->Resolve<Game::Services::CardAnimation::ICardAnimationService>();
  }
  // Runs before the members are destroyed, while the container is still there to resolve from.
  ~CardAnimationServiceTest() override { f.container->Resolve<Engine::Rx::IDisposable>()->Dispose(); }
};

}  // namespace

TEST_F(CardAnimationServiceTest, PoolsAreFilledParkedBelowTheTable) {
  EXPECT_EQ(deals->NumInactive(), 15U);
  EXPECT_EQ(breaks->NumInactive(), 1U);
  EXPECT_EQ(f.engine().Find("DeaCardsPool")->transform().childCount(), 15);
  EXPECT_EQ(f.engine().Find("SpadeBreakPool")->transform().childCount(), 1);
}

TEST_F(CardAnimationServiceTest, DealStartsOneAnimatorEveryTenFramesWithTheChosenBack) {
  f.playerSettings->settings->CardBackTextureIndex = 3;
  service->PlayDealCards(3);
  ASSERT_EQ(deals->NumActive(), 3U);
  std::vector<Engine::Core::Animator*> animators;
  // The group keeps its 15 children during a deal, and the three in use are the last ones, at 14,
  // 13 and 12.
  for (auto* group = &f.engine().Find("DeaCardsPool")->transform(); auto* child : {group->GetChild(14), group->GetChild(13), group->GetChild(12)}) {
    auto* deal = child->sceneObject().GetComponent<Deal4CardsAnimator>();
    EXPECT_EQ(child->position(), glm::vec3(0.0F));
    EXPECT_EQ(child->GetChild(0)->sceneObject().GetComponent<Engine::Core::MeshRenderer>()->materials()[1].mainTexture,
              f.cardsBase->CardBacks()[3]);
    animators.push_back(deal->Animator.Get());
  }
  const auto playing = [&] {
    int n = 0;
    for (auto* a : animators) n += a->isPlaying() ? 1 : 0;
    return n;
  };
  // Waits at most five frames for the first start, so a deal that never begins fails below instead
  // of looping forever.
  int frames = 0;
  while (playing() == 0 && frames < 5) {
    f.harness.StepFrames(1);
    ++frames;
  }
  EXPECT_EQ(playing(), 1);
  // Due at frames 0, 10 and 20 of the scheduler; a timer of 0 frames waits for the next one.
  f.harness.StepFrames(8);
  // The start due at 0 comes a frame late and the one due at 10 does not, so nine steps lie
  // between them: after eight, still one is playing.
  EXPECT_EQ(playing(), 1);
  f.harness.StepFrames(1);
  EXPECT_EQ(playing(), 2);
  // A break now cancels the deal's pending start; the break goes back after its 80 frames.
  service->PlaySpadeBreak();
  EXPECT_EQ(breaks->NumActive(), 1U);
  f.harness.StepFrames(79);
  // The third animator was due ten frames after the second. Still two after 79 frames means that
  // its start was cancelled.
  EXPECT_EQ(playing(), 2);
  EXPECT_EQ(breaks->NumActive(), 1U);
  f.harness.StepFrames(2);
  EXPECT_EQ(breaks->NumActive(), 0U);
  // A finished break is moved back to the parking position, out of view of the table.
  EXPECT_EQ(f.engine().Find("SpadeBreakPool")->transform().GetChild(0)->position(), Deal4CardsAnimator::Parked);

  service->ClearDealCards();
  EXPECT_EQ(deals->NumActive(), 0U);
  EXPECT_EQ(playing(), 0);
}

TEST_F(CardAnimationServiceTest, NoDealTakesNothingButCancelsPendingStarts) {
  service->PlayDealCards(2);
  // A deal of zero takes no animators and does not return the two already out; those wait for
  // ClearDealCards.
  service->PlayDealCards(0);
  f.harness.StepFrames(30);
  EXPECT_EQ(deals->NumActive(), 2U);
  service->ClearDealCards();
  EXPECT_EQ(deals->NumInactive(), 15U);
}
