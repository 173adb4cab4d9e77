/*
 * Declares the loading screen: a view with pointers to the caption and the progress bar, a
 * controller bound to that view, and a window that adds the controller. The template's builder
 * creates both parts and sets the pointers.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/ISceneLoadingManager.h"
#include "ui/framework/UiController.h"
#include "ui/framework/UiView.h"
#include "ui/framework/WindowBase.h"

namespace Ui::Windows {

// The screen between scenes: a caption and a progress bar, as the template draws them.
class LoadingView : public Framework::UiView {
 public:
  Engine::Ui::Text* TextLoading = nullptr;
  // A slider serving as a bar: the template turns its interaction off, so the player cannot drag
  // it.
  Engine::Ui::Slider* LoadingProgressSlider = nullptr;
};

class LoadingController : public Framework::UiController<LoadingView>, public Engine::Di::IInitializable {
 public:
  using Contracts = Engine::Di::Contracts<Framework::IUiController, Engine::Di::IInitializable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<LoadingView>, std::shared_ptr<Shell::ISceneLoadingManager>>;
  LoadingController(std::shared_ptr<LoadingView> view, std::shared_ptr<Shell::ISceneLoadingManager> sceneLoading)
      : UiController<LoadingView>(std::move(view)), _sceneLoading(std::move(sceneLoading)) {}

  // The IInitializable contract requires this method; the view has no buttons to subscribe to.
  void Initialize() override {}

 private:
  std::shared_ptr<Shell::ISceneLoadingManager> _sceneLoading;
};

// Not an IPopUp, unlike the consent window that is bound to the same canvas.
class LoadingWindow : public Framework::WindowBase {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit LoadingWindow(std::shared_ptr<Engine::Di::DiContainer> container) : WindowBase(std::move(container)) {}
  [[nodiscard]] std::string Name() const override { return "Loading"; }

 protected:
  void AddControllers() override { AddController<LoadingController>(); }
};

}  // namespace Ui::Windows
