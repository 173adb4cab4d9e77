/*
 * Covers the tutorial window and the notice that something can't be used, in both orientations.
 * The tutorial tests walk its pages with the next and previous buttons, comparing the active page
 * with the state of the buttons, and then follow the play button to the HUD and the request for a
 * round. The notice test follows a fade in, a double click and a fade out, then repeats the cycle
 * on the same view. Windows are opened by signals on the bus, so the HUD fixture has to be started
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "model/generated/ActionEntity.h"
#include "tests/ui/windows/HudFixture.h"
#include "ui/framework/SignalExtensions.h"
#include "ui/framework/WindowState.h"
#include "ui/windows/hud/GameHudWindow.h"
#include "ui/windows/notices/CantUseWindow.h"
#include "ui/windows/parts/TemplateParts.h"
#include "ui/windows/tutorial/TutorialWindow.h"

namespace UiWindowsTests {
namespace {

using Ui::Framework::EWindowLayer;
using Ui::Framework::SignalExtensions;
using Ui::Windows::TutorialView;
using Ui::Windows::TutorialViewController;

struct TutorialTest : testing::TestWithParam<bool> {
  HudFixture hud{GetParam()};
  TutorialView& view() { return *hud.Resolve<TutorialView>(); }
  TutorialViewController& controller() { return *hud.Resolve<TutorialViewController>(); }
  // Gives the index of the first active page, or -1 when none is shown.
  int ActivePage() {
    for (std::size_t i = 0; i < view().pages.size(); ++i)
      if (view().pages[i]->activeSelf()) return static_cast<int>(i);
    return -1;
  }
  // Whether each of next and previous can be pressed, checked by its look and its answer.
  std::pair<bool, bool> Buttons() {
    // A button's look and its behaviour must agree: white at 0.3 alpha means it can't be pressed,
    // and full white means it can. Any other colour fails, and so does a mismatch with the flag.
    const auto enabled = [](Engine::Ui::Button* button) {
      const auto& color = button->sceneObject().GetComponent<Engine::Ui::Image>()->color();
      const bool faded = color == Engine::Core::Color{1.0f, 1.0f, 1.0f, 0.3f};
      EXPECT_EQ(faded, !button->interactable());
      if (!faded) {
        EXPECT_EQ(color, (Engine::Core::Color{1.0f, 1.0f, 1.0f, 1.0f}));
      }
      return button->interactable();
    };
    // Next comes first in the pair, so (true, false) is what the first of several pages gives and
    // (false, true) the last.
    return {enabled(view().ButtonNext), enabled(view().ButtonPrevious)};
  }
  // The result is asserted where a click has to land and ignored for a faded button, where only
  // the unchanged page counts.
  bool Click(Engine::Ui::Button* button) { return hud.events().Click(button->sceneObject()); }
};

INSTANTIATE_TEST_SUITE_P(Orientations, TutorialTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

TEST_P(TutorialTest, NextAndPreviousWalkThePagesAndStopAtTheEnds) {
  hud.Start();
  SignalExtensions::OpenWindow<Ui::Windows::TutorialWindow>(hud.bus(), EWindowLayer::Local);
  ASSERT_EQ(view().pages.size(), 3u);
  EXPECT_EQ(ActivePage(), 0);
  EXPECT_EQ(Buttons(), std::make_pair(true, false));
  Click(view().ButtonPrevious);  // faded: ignored
  EXPECT_EQ(ActivePage(), 0);
  ASSERT_TRUE(Click(view().ButtonNext));
  EXPECT_EQ(ActivePage(), 1);
  EXPECT_EQ(Buttons(), std::make_pair(true, true));
  ASSERT_TRUE(Click(view().ButtonNext));
  EXPECT_EQ(ActivePage(), 2);
  EXPECT_EQ(Buttons(), std::make_pair(false, true));
  // Goes straight to the controller because the faded button would not deliver the click. This
  // checks that the controller itself stops at the last page and does not rely on the button.
  controller().OpenPage(true);  // past the end: nothing
  EXPECT_EQ(ActivePage(), 2);
  ASSERT_TRUE(Click(view().ButtonPrevious));
  ASSERT_TRUE(Click(view().ButtonPrevious));
  EXPECT_EQ(ActivePage(), 0);
  EXPECT_EQ(Buttons(), std::make_pair(true, false));
}

TEST_P(TutorialTest, OnePageDisablesBothButtons) {
  // A tutorial of one page, made by its own template in place of the game's.
  hud.engine().templates().Register(GetParam() ? "TutorialView" : "TutorialView_Vert", [](Engine::Core::SceneObject& root) {
    using namespace Ui::Windows::Parts;
    Stretch(root);
    auto& view = root.AddComponent<TutorialView>();
    view.pages.push_back(&Child(root, "Page1", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
    // The page starts out inactive, so finding page 0 active later proves that opening the window
    // switched it on.
    view.pages.back()->SetActive(false);
    view.ButtonNext = &LabelledButton(Child(root, "Next", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {0, 0}), ">", 40);
    view.ButtonPrevious = &LabelledButton(Child(root, "Previous", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 0}), "<", 40);
  });
  // The replacement template has to be registered before the start, so that the view is built from
  // it.
  hud.Start();
  SignalExtensions::OpenWindow<Ui::Windows::TutorialWindow>(hud.bus(), EWindowLayer::Local);
  EXPECT_EQ(ActivePage(), 0);
  // A single page is the first and the last at once, so there is nowhere to go in either
  // direction.
  EXPECT_EQ(Buttons(), std::make_pair(false, false));
  Click(view().ButtonNext);
  EXPECT_EQ(ActivePage(), 0);
}

TEST_P(TutorialTest, PlayOpensTheHudAboveTheTutorialAndAsksForTheRound) {
  hud.Start();
  SignalExtensions::OpenWindow<Ui::Windows::TutorialWindow>(hud.bus(), EWindowLayer::Local);
  ASSERT_TRUE(Click(view().play));
  // The opened list records full type names, while the window state further down reports the short
  // window name, "GameHud".
  EXPECT_EQ(hud.opened, (std::vector<std::string>{"Ui::Windows::TutorialWindow", "Ui::Windows::GameHudWindow"}));
  std::vector<ActionEntity*> actions;
  Contexts::sharedInstance().action().GetEntities(actions);
  // Exactly one action may result from the click: the request to move to the StartGame stage.
  ASSERT_EQ(actions.size(), 1u);
  ASSERT_TRUE(actions[0]->hasGoNextStage());
  EXPECT_EQ(actions[0]->goNextStage()->Stage, EGameStage::StartGame);
  // The tutorial stays on the stack, hidden under the HUD.
  EXPECT_EQ(hud.Resolve<Ui::Framework::WindowState>()->CurrentWindowName(), "GameHud");
  EXPECT_FALSE(view().sceneObject().activeSelf());
  EXPECT_TRUE(hud.Resolve<Ui::Windows::InGamePopUpMenuView>()->sceneObject().activeSelf());
  ASSERT_TRUE(hud.Resolve<Ui::Windows::TouchpadView>()->sceneObject().activeSelf());
}

TEST_P(TutorialTest, CantUseIsScaledForTheScreenAndClosesOnceAfterItsFade) {
  hud.Start();
  SignalExtensions::OpenWindow<Ui::Windows::GameHudWindow>(hud.bus(), EWindowLayer::Local);
  SignalExtensions::OpenWindow<Ui::Windows::CantUseWindow>(hud.bus(), EWindowLayer::Local);
  auto& cantUse = *hud.Resolve<Ui::Windows::CantUseView>();
  const float s = GetParam() ? 1.0f : 1.7f;
  // Only x and y are enlarged in portrait, to 1.7; z stays at 1.
  EXPECT_EQ(cantUse.body->transform().localScale(), (Engine::Core::Vector3(s, s, 1.0f)));
  EXPECT_FALSE(hud.Resolve<Ui::Windows::InGamePopUpMenuView>()->sceneObject().activeSelf());
  // Twenty frames are enough for the fade in to finish, so alpha must have reached 1 within the
  // tolerance.
  hud.Frames(20);
  EXPECT_NEAR(cantUse.canvasGroup->alpha(), 1.0f, 1e-4f);
  ASSERT_TRUE(Click(cantUse.Ok));
  EXPECT_TRUE(Click(cantUse.Ok));  // during the fade: the latch holds it
  // The notice stays current while it fades out and leaves the stack only once the fade is over,
  // within the ten frames below.
  EXPECT_EQ(hud.Resolve<Ui::Framework::WindowState>()->CurrentWindowName(), "CantUse");
  hud.Frames(10);
  // If the second click had closed something too, the HUD would have gone as well and its name
  // would not be found here.
  EXPECT_EQ(hud.Resolve<Ui::Framework::WindowState>()->CurrentWindowName(), "GameHud");
  EXPECT_TRUE(hud.Resolve<Ui::Windows::InGamePopUpMenuView>()->sceneObject().activeSelf());
  // Shown again, it fades in again and closes again.
  SignalExtensions::OpenWindow<Ui::Windows::CantUseWindow>(hud.bus(), EWindowLayer::Local);
  // The same view object is reused, so opening has to set alpha back to 0 and release the latch.
  // Otherwise the notice would appear without its fade or ignore the next click.
  EXPECT_EQ(cantUse.canvasGroup->alpha(), 0.0f);
  hud.Frames(20);
  ASSERT_TRUE(Click(cantUse.Ok));
  hud.Frames(10);
  EXPECT_EQ(hud.Resolve<Ui::Framework::WindowState>()->CurrentWindowName(), "GameHud");
}

}  // namespace
}  // namespace UiWindowsTests
