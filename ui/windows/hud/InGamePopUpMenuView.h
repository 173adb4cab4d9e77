#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiView.h"

namespace Ui::Windows {

// The bar of menu buttons at the bottom of the game HUD, with the arrow that shows whether the
// bar is raised. Its parts are set by the template that builds it.
class InGamePopUpMenuView : public Framework::UiView {
 public:
  static constexpr float AutoCollectTime = 0.2f;

  Engine::Ui::Image* tapToUpToggle = nullptr;
  Engine::Ui::RectTransform* ButtonsRoot = nullptr;
  Engine::Ui::Button* AlmanacButton = nullptr;
  Engine::Ui::Button* SettingsButton = nullptr;
  Engine::Ui::Button* UndoButton = nullptr;
  Engine::Ui::Button* HelpButton = nullptr;
  Engine::Ui::Button* NewGameButton = nullptr;
  Engine::Ui::Button* AutoCollect = nullptr;
  Engine::Ui::Button* Stick = nullptr;
  Engine::Ui::Text* StickCount = nullptr;
  Engine::Ui::Button* Shuffle = nullptr;
  Engine::Ui::Text* ShuffleCount = nullptr;

  // The auto-collect button is offered only by the end of a game.
  void Awake() override;

  // Activates the auto-collect button and grows it to full size (view) or shrinks it to nothing,
  // then calls complete when given. Shrunk, it stays active but cannot be touched.
  void AutoCollectOpen(bool view, std::function<void()> complete = {});
  // Makes the lowered bar exactly as tall as a lift of `pixels` on the screen and puts it just
  // under the bottom edge, whatever the canvas's scale.
  void FitBar(float pixels);
  // Shows or hides the whole menu.
  void Show(bool val);
  using Framework::UiView::Show;
};

}  // namespace Ui::Windows
