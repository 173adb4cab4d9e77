#pragma once

#include "engine/core/ObjectTemplates.h"

namespace Ui::Windows {

// The templates of the game HUD's views, one for each screen orientation, made under the game
// canvas as full-screen views. The menu's bar sits below the screen's bottom edge with only its
// arrow tab showing, until a touch of the bare table raises it.
class HudTemplates {
 public:
  HudTemplates() = delete;

  static constexpr const char* Touchpad = "TouchpadView";
  static constexpr const char* MenuLandscape = "InGamePopUpMenuView";
  static constexpr const char* MenuPortrait = "InGamePopUpMenuView_Vert";

  // The height of the bar; raising the bar by its lift shows all of it.
  static constexpr float BarHeight = 200.0f;

  [[nodiscard]] static const char* Menu(bool landscape) { return landscape ? MenuLandscape : MenuPortrait; }
  static void Register(Engine::Core::ObjectTemplates& templates);
};

}  // namespace Ui::Windows
