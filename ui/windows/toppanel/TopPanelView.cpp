/*
 * Turns the timer and moves events of one linked entity into the panel's two texts. OnListen
 * subscribes to both events and OnUnlisten must remove the same two; each handler skips its label
 * while the pointer is null.
 */
#include "ui/windows/toppanel/TopPanelView.h"

#include <string>

#include "model/generated/GameEntity.h"

namespace Ui::Windows {

void TopPanelView::OnListen(GameEntity& entity) {
  Join(entity, &GameEntity::AddTimerListener, &GameEntity::RemoveTimerListener, static_cast<ITimerListener*>(this));
  Join(entity, &GameEntity::AddMovesListener, &GameEntity::RemoveMovesListener, static_cast<IMovesListener*>(this));
  // Draws the time the entity already holds, without waiting for a timer event.
  if (entity.hasTimer()) OnTimer(&entity, entity.timer()->Value);
}

void TopPanelView::OnUnlisten(GameEntity& entity) {
  entity.RemoveTimerListener(static_cast<ITimerListener*>(this));
  entity.RemoveMovesListener(static_cast<IMovesListener*>(this));
}

void TopPanelView::OnTimer(GameEntity* /*entity*/, const std::shared_ptr<::Utils::Timer>& value) {
  // A null timer is drawn as a zero one, in the same format.
  if (time) time->text("TIME " + (value ? value->ToString() : ::Utils::Timer(0, 0).ToString()));
}

void TopPanelView::OnMoves(GameEntity* /*entity*/, std::int32_t value) {
  if (moves) moves->text("MOVES " + std::to_string(value));
}

}  // namespace Ui::Windows
