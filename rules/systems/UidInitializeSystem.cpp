/*
 * Walks the Game context's entities and reserves each uid found, skipping entities without one.
 */
#include "rules/systems/UidInitializeSystem.h"

#include "rules/systems/UidGenerator.h"

namespace Ecs {

void UidInitializeSystem::Initialize() {
  for (GameEntity* entity : _game->entities()) {
    if (entity->hasUid()) UidGenerator::Reserve(entity->uid()->Value);
  }
}

}  // namespace Ecs
