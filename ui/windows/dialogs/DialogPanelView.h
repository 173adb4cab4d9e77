#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "ui/framework/UiView.h"

namespace Ui::Windows::Dialogs {

// A view with a dialog panel: it comes in from transparent with a punch of its body and leaves
// with a short fade before its action runs. Its parts are set by the template that builds it.
class DialogPanelView : public Framework::UiView {
 public:
  static constexpr float AnimTime = 0.5f;
  static constexpr float CloseTime = 0.2f;

  Engine::Ui::CanvasGroup* canvasGroup = nullptr;
  Engine::Ui::RectTransform* body = nullptr;

  // Alpha 0, then a punch of the body's scale by 0.05 with a fade to alpha 1, both AnimTime.
  void ShowPanel();
  // A fade to alpha 0 over CloseTime, then complete when given.
  void Close(std::function<void()> complete);
  // The scale of the view's own object.
  void SetScale(const Engine::Core::Vector3& scale);
  // The scale of the body.
  void SetBodyScale(const Engine::Core::Vector3& scale);
};

// (s, s, 1): 1 in landscape, the window's own factor in portrait (anything but Horizontal).
[[nodiscard]] Engine::Core::Vector3 OrientationScale(Shell::IPlayerSettingsService& settings, float portraitFactor);
[[nodiscard]] bool IsHorizontal(Shell::IPlayerSettingsService& settings);
// Writes the text into a label the template may have left out.
inline void SetText(Engine::Ui::Text* text, std::string value) {
  if (text) text->text(std::move(value));
}

}  // namespace Ui::Windows::Dialogs
