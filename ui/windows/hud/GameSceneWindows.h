#pragma once

#include "engine/core/ObjectTemplates.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"

namespace Ui::Windows {

// The game scene's bindings of the HUD and the windows around it: the top panel, the tutorial,
// the block screen and the can't-use notice. The views are made under the game canvas in the
// order touch surface, top panel, menu, so that the menu lies above the surface it shares the
// screen with, then the tutorial and the two notices; the windows are singles.
class GameSceneWindows {
 public:
  GameSceneWindows() = delete;

  static void RegisterTemplates(Engine::Core::ObjectTemplates& templates);
  static void Bind(Engine::Di::DiContainer& container, bool landscape, Engine::Core::Transform* canvas);
};

}  // namespace Ui::Windows
