#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "model/generated/InputContext.h"
#include "ui/framework/UiController.h"
#include "ui/windows/hud/ITouchpadViewController.h"
#include "ui/windows/hud/TouchpadView.h"

namespace Ui::Windows {

// Turns the touch surface's events into Input entities once the round start has opened the
// gate; before that, touches are lost rather than queued.
class TouchpadViewController : public Framework::UiController<TouchpadView>,
                               public Engine::Di::IInitializable,
                               public ITouchpadViewController {
 public:
  using Contracts = Engine::Di::Contracts<Framework::IUiController, Engine::Di::IInitializable, ITouchpadViewController>;
  using Inject = Engine::Di::Inject<std::shared_ptr<TouchpadView>, std::shared_ptr<InputContext>>;

  TouchpadViewController(std::shared_ptr<TouchpadView> view, std::shared_ptr<InputContext> input);

  void Initialize() override;
  void SetActive(bool value) override { _active = value; }

 private:
  void OnPointerDown(const Engine::Core::Vector2& position);
  void OnDrag(const Engine::Core::Vector2& position);
  void OnPointerUp(const Engine::Core::Vector2& position);

  std::shared_ptr<InputContext> _input;
  bool _active = false;
};

}  // namespace Ui::Windows
