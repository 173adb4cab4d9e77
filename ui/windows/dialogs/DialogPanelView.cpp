/*
 * Fades a dialog in and out through its canvas group and picks its scale for the screen's
 * orientation. A part the template left out is skipped, so the view does no more than its parts
 * allow.
 */
#include "ui/windows/dialogs/DialogPanelView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiTweens.h"
#include "shell/settings/EOrientationType.h"
#include "ui/framework/UiViewExtensions.h"

namespace Ui::Windows::Dialogs {

void DialogPanelView::ShowPanel() {
  if (body && canvasGroup) Framework::UiViewExtensions::FadeIn(*this, *body, *canvasGroup);
}

void DialogPanelView::Close(std::function<void()> complete) {
  // With no group there is nothing to fade, so complete runs at once and the caller's action still
  // happens.
  if (!canvasGroup) {
    if (complete) complete();
    return;
  }
  auto fade = Engine::Ui::UiTweens::Fade(*canvasGroup, 0.0f, CloseTime);
  if (complete) fade->OnComplete(std::move(complete));
}

void DialogPanelView::SetScale(const Engine::Core::Vector3& scale) { transform().localScale(scale); }

void DialogPanelView::SetBodyScale(const Engine::Core::Vector3& scale) {
  if (body) body->transform().localScale(scale);
}

bool IsHorizontal(Shell::IPlayerSettingsService& settings) {
  auto record = settings.Settings();
  // A missing settings record counts as portrait, so OrientationScale then returns the portrait
  // factor.
  return record && record->OrientationType == Shell::EOrientationType::Horizontal;
}

Engine::Core::Vector3 OrientationScale(Shell::IPlayerSettingsService& settings, float portraitFactor) {
  const float s = IsHorizontal(settings) ? 1.0f : portraitFactor;
  return {s, s, 1.0f};
}

}  // namespace Ui::Windows::Dialogs
