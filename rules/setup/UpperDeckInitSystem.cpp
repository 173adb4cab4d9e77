/*
 * Passes the layout's upper-deck places on to the shared factory; the table entity plays no part.
 */
#include "rules/setup/UpperDeckInitSystem.h"

#include "rules/utils/GameExtensions.h"

namespace Ecs {

void UpperDeckInitSystem::Build([[maybe_unused]] GameEntity& table, const Core::Models::TableSettings& layout) {
  Utils::GameExtensions::CreateUpperDeck(game(), layout.FromDeckPlaces);
}

}  // namespace Ecs
