/*
 * Starts the tweens that fade, punch and slide views. The effects run on after the calls return,
 * so work that must wait for the end belongs in the complete callback. Both slides work out an end
 * position from the rectangle's size and place and hand it to one shared helper, while the button
 * effects walk the view's objects and subscribe to click streams.
 */
#include "ui/framework/UiViewExtensions.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/TweenTargets.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Ui::Framework {
namespace {

constexpr Engine::Core::Vector3 Punch{0.05f, 0.05f, 0.05f};

Engine::Tween::TweenPtr PunchOf(Engine::Core::Transform& transform) {
  return Engine::Tween::PunchScale(Engine::Core::TweenTargets::Of(transform), Punch, UiViewExtensions::FadeTime, 10, 1.0f);
}

void Slide(Engine::Ui::RectTransform& rect, Engine::Core::Vector2 end, Engine::Tween::Ease ease,
           std::function<void()> complete) {
  auto tween = Engine::Ui::UiTweens::AnchorPos(rect, end, UiViewExtensions::ExpandTime);
  tween->SetEase(ease);
  if (complete) tween->OnComplete(std::move(complete));
}

void CollectButtons(Engine::Core::SceneObject& object, std::vector<Engine::Ui::Button*>& out) {
  // An inactive object ends the walk for its whole branch, the view's own object included, so a
  // view hidden at the time of the call yields no buttons.
  if (!object.activeSelf()) return;
  for (auto* button : object.GetComponents<Engine::Ui::Button>()) out.push_back(button);
  for (int i = 0; i < object.transform().childCount(); ++i) CollectButtons(object.transform().GetChild(i)->sceneObject(), out);
}

// Being noreturn, it tells the compiler that a switch ending in its default never reaches Slide
// with no end chosen.
[[noreturn]] void BadTarget() { throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'target')"); }

}  // namespace

void UiViewExtensions::FadeIn(UiView&, Engine::Ui::RectTransform& rectTransform, Engine::Ui::CanvasGroup& canvasGroup,
                              std::function<void()> complete) {
  canvasGroup.alpha(0.0f);
  auto sequence = Engine::Tween::Sequence::Create();
  sequence->Append(PunchOf(rectTransform.transform()));
  // Join runs the fade alongside the punch instead of after it, so the sequence lasts 0.5 s, not 1
  // s.
  sequence->Join(Engine::Ui::UiTweens::Fade(canvasGroup, 1.0f, FadeTime));
  if (complete) sequence->OnComplete(std::move(complete));
}

void UiViewExtensions::EnableButtonEffects(UiView& view) {
  std::vector<Engine::Ui::Button*> buttons;
  CollectButtons(view.sceneObject(), buttons);
  // Each call adds new subscriptions, so a second call for the same view starts two punches per
  // click.
  for (auto* button : buttons) AddEffectOnButton(*button);
}

void UiViewExtensions::AddEffectOnButton(Engine::Ui::Button& button) {
  // The subscription lives in the button's click stream and ends with the button.
  (void)button.onClick().Subscribe([transform = Engine::Core::Handle<Engine::Core::Transform>(button.transform())](
                                       const Engine::Rx::Unit&) {
    if (auto* t = transform.Get()) PunchOf(*t);
  });
}

void UiViewExtensions::CollapseAnimation(UiView&, Engine::Ui::RectTransform& rect, EAnimationTarget target,
                                         std::function<void()> complete) {
  const Engine::Core::Vector2 size = rect.size();
  const Engine::Core::Vector2 at = rect.anchoredPosition();
  Engine::Core::Vector2 end;
  switch (target) {
    // The end is a fixed anchored position, not an offset: a rectangle 300 wide at x 20 goes to x
    // -300 for Left, and its y stays.
    case EAnimationTarget::Left: end = {-size.x, at.y}; break;
    case EAnimationTarget::Right: end = {size.x, at.y}; break;
    case EAnimationTarget::Up: end = {at.x, size.y}; break;
    case EAnimationTarget::Down: end = {at.x, -size.y}; break;
    default: BadTarget();
  }
  Slide(rect, end, Engine::Tween::Ease::InBack, std::move(complete));
}

void UiViewExtensions::ExpandAnimation(UiView&, Engine::Ui::RectTransform& rect, EAnimationTarget target,
                                       std::function<void()> complete) {
  const Engine::Core::Vector2 size = rect.size();
  const Engine::Core::Vector2 at = rect.anchoredPosition();
  Engine::Core::Vector2 end;
  switch (target) {
    case EAnimationTarget::Left:
      // Jumps to the start before the tween is made: 300 wide and target Left, it starts at x 300
      // and moves left to 0.
      rect.anchoredPosition({size.x, at.y});
      end = {0.0f, at.y};
      break;
    case EAnimationTarget::Right:
      rect.anchoredPosition({-size.x, at.y});
      end = {0.0f, at.y};
      break;
    case EAnimationTarget::Up:
    case EAnimationTarget::Down: end = {at.x, 0.0f}; break;
    default: BadTarget();
  }
  Slide(rect, end, Engine::Tween::Ease::OutBack, std::move(complete));
}

}  // namespace Ui::Framework
