/*
 * Plays the UI effects step by step and checks where they stand at the start, on the way and at
 * the end: toggle switches, slides, the dialog fade-in, press feedback and the small widget
 * helpers. Each test builds its own widgets on the fixture's canvas, starts an effect or sends a
 * pointer event, and then moves time on through the harness. Nothing advances between those steps,
 * so positions, scales and colours can be compared with exact or nearly exact numbers.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/UiBuilder.h"
#include "ui/framework/ExtensionsUi.h"
#include "ui/framework/FlatUiButtonOffset.h"
#include "ui/framework/ToggleController.h"
#include "ui/framework/ToggleTransition.h"
#include "ui/framework/UiViewExtensions.h"

using namespace Ui::Framework;
using namespace Engine::Core;

namespace {

// An empty view, there because the view animations take a UiView as their first argument.
class PanelView final : public UiView {};

struct EffectsTest : testing::Test {
  EffectsTest() {
    engine.screen().SetSize(1920, 1080);
    engine.screen().SetDpi(160);
  }
  // The order of these members matters: engine refers into the harness, ui and events are built on
  // the engine, and the canvas comes from ui.
  TestSupport::EngineHarness harness;
  ::Engine::Core::Engine& engine = harness.engine();
  TestSupport::UiBuilder ui{engine};
  ::Engine::Ui::EventSystem events{engine};
  SceneObject& canvas = ui.Canvas();
};

}  // namespace

TEST_F(EffectsTest, ToggleTransitionFlipsWhenItsTimeIsUpAndIgnoresAToggleMeanwhile) {
  auto& toggle = ui.Widget<::Engine::Ui::Toggle>(canvas, "horizontal", {0, 0}, {100, 40});
  SceneObject& knob = ui.Rect(toggle.sceneObject(), "knob", {0, 0}, {30, 30});
  SceneObject& overlay = ui.Panel(toggle.sceneObject(), "overlay", {0, 0}, {100, 40});
  auto& transition = toggle.sceneObject().AddComponent<ToggleTransition>();
  // The parts are assigned before the first step, because that is when the transition starts and
  // places the knob.
  transition.ToggleEngineComponent = toggle;
  transition.BackgroundColor = *toggle.sceneObject().GetComponent<::Engine::Ui::Image>();
  transition.BackgroundScale = ::Engine::Ui::RectTransform::Of(overlay);
  transition.CircleMovement = ::Engine::Ui::RectTransform::Of(knob);
  harness.Step(0.1f);  // starts: off
  EXPECT_EQ(::Engine::Ui::RectTransform::Of(knob).anchoredPosition(), Vector2(31, -5));

  transition.Toggle();
  harness.Step(0.1f);
  // The widget is locked while the transition runs and is released at its end.
  EXPECT_FALSE(toggle.interactable());
  transition.Toggle();  // ignored: already running
  harness.Step(0.1f);
  // After 0.2 of the 0.3 seconds the state is still the old one: isOn changes at the end, not at
  // the start.
  EXPECT_TRUE(transition.inTransition());
  EXPECT_FALSE(transition.isOn());
  harness.Step(0.1f);  // 0.3 s reached
  // The second Toggle neither reversed nor restarted the run. A restart after the first 0.1
  // seconds would stand at only 0.2 here and still be running.
  EXPECT_FALSE(transition.inTransition());
  EXPECT_TRUE(transition.isOn());
  EXPECT_TRUE(toggle.interactable());
  // The knob has moved 40 units to the right, from 31 to 71, at the same height.
  EXPECT_EQ(::Engine::Ui::RectTransform::Of(knob).anchoredPosition(), Vector2(71, -5));
  EXPECT_EQ(overlay.transform().localScale(), Vector3(0.0f));
  EXPECT_EQ(transition.BackgroundColor->color(), transition.ColorBackgroundOn);
}

TEST_F(EffectsTest, ToggleTransitionWarnsWhenPartsAreMissing) {
  SceneObject& bare = ui.Rect(canvas, "bare", {0, 0}, {10, 10});
  // No frame is stepped before the check, so the warning has to come while the component is being
  // added. It carries the object's name to tell which one is incomplete.
  bare.AddComponent<ToggleTransition>();
  EXPECT_TRUE(harness.log().Contains(LogType::Warning, "[IOSToggleTransition] bare is missing components"));
}

TEST_F(EffectsTest, SlidesMoveByTheRectanglesOwnSize) {
  SceneObject& object = ui.Rect(canvas, "panel", {10, 40}, {300, 120});
  auto& view = object.AddComponent<PanelView>();
  auto& rect = ::Engine::Ui::RectTransform::Of(object);
  bool done = false;
  UiViewExtensions::CollapseAnimation(view, rect, EAnimationTarget::Up, [&] { done = true; });
  harness.StepFrames(13);
  EXPECT_TRUE(done);
  EXPECT_NEAR(rect.anchoredPosition().x, 10.0f, 1e-4f);
  // The slide ends at the height itself, 120, and not at 40 + 120 = 160: the starting y is not
  // added, while x keeps its 10.
  EXPECT_NEAR(rect.anchoredPosition().y, 120.0f, 1e-4f);

  UiViewExtensions::ExpandAnimation(view, rect, EAnimationTarget::Left);
  // The start is the rectangle's width, 300, and y stays where the collapse left it; the slide
  // then brings x to 0.
  EXPECT_EQ(rect.anchoredPosition(), Vector2(300, 120));  // placed on the right first
  harness.StepFrames(13);
  EXPECT_NEAR(rect.anchoredPosition().x, 0.0f, 1e-4f);
  // 7 names no direction, and such a value is refused with an exception instead of being taken for
  // a default.
  EXPECT_THROW(UiViewExtensions::CollapseAnimation(view, rect, static_cast<EAnimationTarget>(7)), std::out_of_range);
}

TEST_F(EffectsTest, FadeInPunchesAndFadesTheDialogInTogether) {
  SceneObject& object = ui.Rect(canvas, "dialog", {0, 0}, {300, 200});
  auto& view = object.AddComponent<PanelView>();
  auto& group = object.AddComponent<::Engine::Ui::CanvasGroup>();
  bool done = false;
  UiViewExtensions::FadeIn(view, ::Engine::Ui::RectTransform::Of(object), group, [&] { done = true; });
  // The group is hidden by the call itself, before any frame, so the dialog does not flash at full
  // alpha.
  EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
  harness.StepFrames(5);
  // Five frames in, both tweens are under way: the alpha has left 0 and the scale is away from
  // one.
  EXPECT_GT(group.alpha(), 0.0f);
  EXPECT_NE(object.transform().localScale(), Vectors::One);
  harness.StepFrames(11);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
  // The punch has to end exactly at the original scale, so that repeated openings do not add up.
  EXPECT_EQ(object.transform().localScale(), Vectors::One);
}

TEST_F(EffectsTest, PressFeedbackGrowsAPressedButtonAndSettlesBackToItsStartScale) {
  auto& button = ui.Widget<::Engine::Ui::Button>(canvas, "undo", {0, 0}, {100, 100});
  auto& offset = button.sceneObject().AddComponent<Core::Utils::Ui::FlatUiButtonOffset>();
  // Lets the component start while the button is still at scale one, the scale it settles back to
  // below.
  harness.StepFrames(1);
  events.PointerDown(0, {50, 50});
  harness.StepFrames(4);
  EXPECT_NEAR(button.transform().localScale().x, 1.05f, 1e-4f);
  // The growth leaves z alone.
  EXPECT_FLOAT_EQ(button.transform().localScale().z, 1.0f);
  button.transform().localScale({2, 2, 2});  // changed meanwhile: the release still goes to the start
  events.PointerUp(0, {50, 50});
  harness.StepFrames(4);
  EXPECT_EQ(button.transform().localScale(), Vectors::One);

  // A button that is not interactable ignores the press, and the release that follows must not
  // move the scale either.
  button.interactable(false);
  events.PointerDown(0, {50, 50});
  EXPECT_FALSE(offset.hasPressed());
  harness.StepFrames(4);
  events.PointerUp(0, {50, 50});
  harness.StepFrames(4);
  EXPECT_EQ(button.transform().localScale(), Vectors::One);
}

TEST_F(EffectsTest, PressFeedbackWithoutAWidgetAlwaysReacts) {
  // A bare panel has no widget that could be switched off, so the press counts. hasPressed follows
  // the pointer at once, with no frame in between.
  SceneObject& plain = ui.Panel(canvas, "plain", {0, 0}, {100, 100});
  auto& offset = plain.AddComponent<Core::Utils::Ui::FlatUiToggleOffset>();
  harness.StepFrames(1);
  events.PointerDown(0, {50, 50});
  EXPECT_TRUE(offset.hasPressed());
  events.PointerUp(0, {50, 50});
  EXPECT_FALSE(offset.hasPressed());
}

TEST_F(EffectsTest, ToggleControllerSwitchesOnceAfterItStartsWithItsSharedProgress) {
  // The progress is shared by all controllers, so it is set to zero here in case something earlier
  // left it part of the way.
  ToggleController::t() = 0.0f;
  SceneObject& root = ui.Rect(canvas, "switch", {0, 0}, {100, 40});
  SceneObject& knob = ui.Rect(root, "knob", {0, 0}, {30, 30});
  SceneObject& on = ui.Rect(root, "on", {0, 0}, {10, 10});
  on.AddComponent<::Engine::Ui::CanvasGroup>();
  SceneObject& off = ui.Rect(root, "off", {0, 0}, {10, 10});
  off.AddComponent<::Engine::Ui::CanvasGroup>();
  // The object stays inactive while the controller gets its parts, so that it wakes with all of
  // them in place.
  root.SetActive(false);
  auto& controller = root.AddComponent<ToggleController>();
  controller.toggle = ::Engine::Ui::RectTransform::Of(root);
  controller.handle = knob;
  controller.handleOffset = 5;
  controller.onIcon = on;
  controller.offIcon = off;
  controller.toggleBgImage = root.AddComponent<::Engine::Ui::Image>();
  controller.speed = 1.0f;
  root.SetActive(true);
  // Half the root's width, less half the knob's, less the offset: 50 - 15 - 5 = 30. The off
  // position is the mirror image, -30.
  EXPECT_FLOAT_EQ(controller.onPosX(), 50 - 15 - 5);
  harness.Step(0.0f);  // starts off, and switching at once shows both icons
  EXPECT_TRUE(on.activeSelf() && off.activeSelf());
  EXPECT_EQ(knob.transform().localPosition().x, -30.0f);
  // Speed 1 over 0.1 seconds gives 0.1 for each blend, so one step adds 0.4. The third step brings
  // it to 1.2, past the end at 1.
  harness.Step(0.1f);  // four blends of 0.1 each
  EXPECT_NEAR(ToggleController::t(), 0.4f, 1e-5f);
  EXPECT_TRUE(on.activeSelf());
  harness.Step(0.1f);
  harness.Step(0.1f);  // 1.2: done
  // Nothing asked for this switch: the controller goes from off to on once by itself after it
  // starts, then resets the shared progress to zero.
  EXPECT_FALSE(controller.switching());
  EXPECT_TRUE(controller.isOn);
  EXPECT_FLOAT_EQ(ToggleController::t(), 0.0f);
  EXPECT_EQ(knob.transform().localPosition().x, 30.0f);
  EXPECT_TRUE(harness.log().Contains(LogType::Log, "[ToggleController] True"));
}

TEST_F(EffectsTest, WidgetOperationsKeepTheColourAndTweenTheAlpha) {
  auto& image = ui.Panel(canvas, "image", {0, 0}, {10, 10}).AddComponent<::Engine::Ui::Image>();
  image.color({1, 0.5f, 0, 1});
  // Only the alpha changes; red, green and blue stay as they were set.
  ExtensionsUi::SetAlpha(image, 0.25f);
  EXPECT_EQ(image.color(), (Color{1, 0.5f, 0, 0.25f}));
  ExtensionsUi::DOAlpha(image, 1.0f, 0.5f);
  // Sixteen frames outlast the tween's half second, so the alpha has reached its target.
  harness.StepFrames(16);
  EXPECT_EQ(image.color(), (Color{1, 0.5f, 0, 1}));
  auto& rect = ::Engine::Ui::RectTransform::Of(image.sceneObject());
  // The first two numbers become the anchored position and the last two the size.
  ExtensionsUi::SetPositionAndSizeToRect(rect, {5, 6, 70, 80});
  EXPECT_EQ(rect.anchoredPosition(), Vector2(5, 6));
  EXPECT_EQ(rect.size(), Vector2(70, 80));
}
