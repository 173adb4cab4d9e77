#include "ui/windows/toppanel/TopPanelWindow.h"

#include "engine/core/SceneObject.h"
#include "model/generated/GameComponentsLookup.h"
#include "model/generated/GameEntity.h"

namespace Ui::Windows {

void TopPanelViewController::Initialize() {
  GameEntity* timer = _game->timerEntity();
  if (timer == nullptr) return;  // the game's start makes it first; nothing to show without it
  View->Link(*timer, _game->contextInfo());
  View->sceneObject().SetActive(true);
}

}  // namespace Ui::Windows
