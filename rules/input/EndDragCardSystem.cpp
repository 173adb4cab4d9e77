/*
 * Settles the cards carried by a lead card after a drag has ended. Execute does not act on a
 * command at once but starts a one-frame timer for it. When that fires, the command is used up and
 * CardParentOff finds the lead card by its Uid and has its riders set down.
 */
#include "rules/input/EndDragCardSystem.h"

#include "model/ContextsExtensions.h"
#include "model/generated/ActionMatcher.h"
#include "rules/utils/EcsCardUtils.h"

namespace Ecs {

// The base class is built first, so GetTrigger reads action before it is moved into the member.
EndDragCardSystem::EndDragCardSystem(std::shared_ptr<GameContext> game, std::shared_ptr<ActionContext> action,
                                     std::shared_ptr<Shell::IGameSettingsBase> gameSettings,
                                     std::shared_ptr<Shell::IPlayerSettingsService> playerSettings)
    : ReactiveSystem(GetTrigger(*action)),
      _game(std::move(game)),
      _action(std::move(action)),
      _gameSettings(std::move(gameSettings)),
      _playerSettings(std::move(playerSettings)) {}

EndDragCardSystem::~EndDragCardSystem() { _disposable.DisposeAll(); }

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> EndDragCardSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::EndDragCard());
}

bool EndDragCardSystem::Filter(ActionEntity* entity) { return entity->hasEndDragCard() && !entity->isDestroyed(); }

// Read anew at each call, so the riders are laid out for the orientation in force when they are
// set down.
bool EndDragCardSystem::horiz() const { return Shell::IsLandscape(_playerSettings->Settings()->OrientationType); }

void EndDragCardSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    _disposable.AfterFrames(1, [this, command] {
      // Marked here and not in Execute: until the timer fires, SaveGameSystem::InTransition must
      // still find the command and skip its save.
      command->isDestroyed(true);
      CardParentOff(*command);
    });
  }
}

// A lead card that is being dragged again keeps its riders, so nothing is set down under a running
// drag.
void EndDragCardSystem::CardParentOff(ActionEntity& action) {
  GameEntity* lead = ContextsExtensions::GetEntityWithUid(*_game, action.endDragCard()->CardUid);
  // A lead card gone with its round leaves nothing to settle.
  if (lead == nullptr || lead->isDragged()) return;
  // Only this lead's riders: another card's hold is not this drag's to end.
  Utils::EcsCardUtils::SetRidersDown(*_game, *lead, *_gameSettings->Settings(), horiz());
}

}  // namespace Ecs
