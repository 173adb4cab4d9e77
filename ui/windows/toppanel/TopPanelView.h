#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/Text.h"
#include "model/generated/Listeners.h"
#include "presentation/views/LinkableUiView.h"
#include "shell/types/Timer.h"

namespace Ui::Windows {

// The running time and the move count of the current game, linked to the game's score-and-time
// entity and redrawn from its timer and moves events. Its texts are set by the template.
class TopPanelView : public ::Core::Utils::GameLinkableUiView, public ITimerListener, public IMovesListener {
 public:
  Engine::Ui::Text* moves = nullptr;
  Engine::Ui::Text* time = nullptr;

  void OnTimer(GameEntity* entity, const std::shared_ptr<::Utils::Timer>& value) override;
  void OnMoves(GameEntity* entity, std::int32_t value) override;

 protected:
  void OnListen(GameEntity& entity) override;
  void OnUnlisten(GameEntity& entity) override;
  void OnReset() override {}
};

}  // namespace Ui::Windows
