/*
 * Declares the end banner's view, its controller and the pop-up window that adds the controller.
 * The controller reads the outcome from the game context when it is shown and calls one of the
 * view's two play methods; the view reports the end through the completion it was given, and that
 * is where the controller goes back.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Contracts.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/CanvasGroup.h"
#include "model/generated/GameContext.h"
#include "ui/framework/IWindow.h"
#include "ui/framework/UiController.h"
#include "ui/framework/UiView.h"
#include "ui/framework/WindowBase.h"

namespace Ui::Windows {

// The trick game's end banner: a skull and a caption that fades in for the winning or the
// losing side. The solitaire binds none of it.
class WinnerOrLooserView : public Framework::UiView {
 public:
  // The hold after the fade, so the two times add up: with a caption the completion comes at 0.5 +
  // 2.0 = 2.5, without one at 2.0.
  static constexpr float EntireAnimTime = 2.0f;
  static constexpr float TextAnimSmooth = 0.5f;
  // Play and Stop both take the hash from here, so they set and clear the same animator flag.
  [[nodiscard]] static int PlayHash() { return Engine::Core::Animator::StringToHash("play"); }

  Engine::Ui::CanvasGroup* TextWinCanvasGroup = nullptr;
  Engine::Ui::CanvasGroup* TextLooseCanvasGroup = nullptr;
  // The skulls and captions may each be null; Awake and PlayBanner test the ones they use.
  Engine::Core::SceneObject* SkullWin = nullptr;
  Engine::Core::SceneObject* SkullLoose = nullptr;

  void Awake() override;
  void PlayWinAnimation(std::function<void()> complete);
  void PlayLooseAnimation(std::function<void()> complete);
  // The editor's entry points, without a completion.
  void PlayWin() { PlayWinAnimation({}); }
  void PlayLoose() { PlayLooseAnimation({}); }

  // Works only on the animators passed in, skipping null entries; the banner's own fields are not
  // touched.
  static void Play(const std::vector<Engine::Core::Animator*>& animators);
  static void Stop(const std::vector<Engine::Core::Animator*>& animators);

 private:
  // The caller decides the side by the order of the skulls and the caption it passes; complete may
  // be empty, as it is from PlayWin and PlayLoose.
  void PlayBanner(Engine::Core::SceneObject* shown, Engine::Core::SceneObject* hidden, Engine::Ui::CanvasGroup* text,
                  std::function<void()> complete);
};

class WinnerOrLooserViewController : public Framework::UiController<WinnerOrLooserView> {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<WinnerOrLooserView>, std::shared_ptr<GameContext>,
                                    std::shared_ptr<Engine::Di::SignalBus>>;
  WinnerOrLooserViewController(std::shared_ptr<WinnerOrLooserView> view, std::shared_ptr<GameContext> game,
                               std::shared_ptr<Engine::Di::SignalBus> signalBus)
      : UiController<WinnerOrLooserView>(std::move(view)), _game(std::move(game)), _signalBus(std::move(signalBus)) {}

 protected:
  void OnShow() override;

 private:
  // Read in OnShow and not in the constructor, so the result has to be in the context by the time
  // the window is shown.
  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
};

class WinnerOrLooserWindow : public Framework::WindowBase, public Framework::IPopUp {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit WinnerOrLooserWindow(std::shared_ptr<Engine::Di::DiContainer> container) : WindowBase(std::move(container)) {}
  [[nodiscard]] std::string Name() const override { return "WinnerOrLooser"; }

 protected:
  void AddControllers() override { AddController<WinnerOrLooserViewController>(); }
};

}  // namespace Ui::Windows
