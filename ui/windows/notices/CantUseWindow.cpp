#include "ui/windows/notices/CantUseWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiTweens.h"
#include "shell/settings/EOrientationType.h"
#include "ui/framework/SignalExtensions.h"
#include "ui/framework/UiViewExtensions.h"

namespace Ui::Windows {

void CantUseView::ShowPanel() {
  if (body && canvasGroup) Framework::UiViewExtensions::FadeIn(*this, *body, *canvasGroup);
}

void CantUseView::Close(std::function<void()> complete) {
  if (!canvasGroup) {
    if (complete) complete();
    return;
  }
  auto fade = Engine::Ui::UiTweens::Fade(*canvasGroup, 0.0f, CloseTime);
  if (complete) fade->OnComplete(std::move(complete));
}

void CantUseView::SetScale(const Engine::Core::Vector3& scale) {
  if (body) body->transform().localScale(scale);
}

CantUseController::CantUseController(std::shared_ptr<CantUseView> view, std::shared_ptr<Engine::Di::SignalBus> signalBus,
                                     std::shared_ptr<Shell::IPlayerSettingsService> playerSettings)
    : UiController<CantUseView>(std::move(view)), _signalBus(std::move(signalBus)), _playerSettings(std::move(playerSettings)) {}

void CantUseController::Initialize() {
  const bool landscape = _playerSettings->Settings()->OrientationType == Shell::EOrientationType::Horizontal;
  const float s = landscape ? 1.0f : PortraitScale;
  View->SetScale(Engine::Core::Vector3(s, s, 1.0f));
  if (!View->Ok) return;
  (void)View->Ok->onClick().Subscribe(View->CloseLatch().Guard([view = View, bus = _signalBus] {
    view->Close([bus] { Framework::SignalExtensions::BackWindow(*bus, Framework::EWindowLayer::Local); });
  }));
}

}  // namespace Ui::Windows
