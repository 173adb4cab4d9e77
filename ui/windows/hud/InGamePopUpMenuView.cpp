/*
 * Animates the auto-collect button and fits the menu bar to the screen, leaving alone a part the
 * template left out.
 */
#include "ui/windows/hud/InGamePopUpMenuView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TweenTargets.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace Ui::Windows {

void InGamePopUpMenuView::Awake() {
  if (AutoCollect) AutoCollect->sceneObject().SetActive(false);
}

void InGamePopUpMenuView::AutoCollectOpen(bool view, std::function<void()> complete) {
  if (!AutoCollect) return;
  Engine::Core::SceneObject& object = AutoCollect->sceneObject();
  // Awake left the button inactive, so it is activated before the tween for either direction.
  object.SetActive(true);
  auto target = Engine::Core::TweenTargets::Of(object.transform());
  const float end = view ? 1.0f : 0.0f;
  auto tween = Engine::Tween::Scale(target, Engine::Core::Vector3(end, end, end), AutoCollectTime);
  tween->SetEase(Engine::Tween::Ease::OutExpo);
  if (complete) tween->OnComplete(std::move(complete));
}

void InGamePopUpMenuView::FitBar(float pixels) {
  if (!ButtonsRoot) return;
  const Engine::Core::Transform* parent = ButtonsRoot->transform().parent();
  const float scale = parent ? parent->lossyScale().y : 1.0f;
  // Written as a negation so that a NaN scale is turned away along with zero and negative ones,
  // before the division below.
  if (!(scale > 0.0f)) return;
  // A lift of 300 pixels under a scale of 1.5 gives a bar 200 units high, placed at -200.
  const float height = pixels / scale;
  ButtonsRoot->sizeDelta({ButtonsRoot->sizeDelta().x, height});
  ButtonsRoot->anchoredPosition({ButtonsRoot->anchoredPosition().x, -height});
}

void InGamePopUpMenuView::Show(bool val) {
  if (val) Show();
  else Hide();
}

}  // namespace Ui::Windows
