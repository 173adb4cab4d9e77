#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/EAnimationTarget.h"
#include "ui/framework/UiView.h"

namespace Ui::Framework {

// Effects of views: the dialogs' fade-in with a punch, a punch on every button click, and
// slides out and in. Each calls `complete`, when given, at its end.
class UiViewExtensions {
 public:
  UiViewExtensions() = delete;

  static constexpr float ExpandTime = 0.4f;
  static constexpr float FadeTime = 0.5f;

  // Alpha 0, then a punch of the rectangle's scale by 0.05 with a fade to alpha 1, both 0.5 s.
  static void FadeIn(UiView& view, Engine::Ui::RectTransform& rectTransform, Engine::Ui::CanvasGroup& canvasGroup,
                     std::function<void()> complete = {});
  // A click punch on every active button of the view.
  static void EnableButtonEffects(UiView& view);
  // A punch of the button's scale on every click, for as long as the button lives.
  static void AddEffectOnButton(Engine::Ui::Button& button);
  // Slides the rectangle out by its own size towards `target` (0.4 s, ease in-back).
  static void CollapseAnimation(UiView& view, Engine::Ui::RectTransform& rectTransform, EAnimationTarget target,
                                std::function<void()> complete = {});
  // Slides it in (0.4 s, ease out-back): from the opposite side to x 0 for Left and Right, from
  // where it is to y 0 for Up and Down.
  static void ExpandAnimation(UiView& view, Engine::Ui::RectTransform& rectTransform, EAnimationTarget target,
                              std::function<void()> complete = {});
};

}  // namespace Ui::Framework
