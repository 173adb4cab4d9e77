/*
 * Creates the deck entity that CardInitializeSystem later puts its cards on; the table itself is
 * not needed.
 */
#include "rules/setup/DeckInitializeSystem.h"

#include "rules/utils/GameExtensions.h"

namespace Ecs {

void DeckInitializeSystem::Build([[maybe_unused]] GameEntity& table, const Core::Models::TableSettings& layout) {
  Utils::GameExtensions::CreateDeck(game(), layout.DeckPlace)->isInstantiate(true);
}

}  // namespace Ecs
