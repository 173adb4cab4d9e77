/*
 * Creates the stacks of a table, tied to it by its uid; a layout without card places gives none.
 */
#include "rules/setup/StackInitializeSystem.h"

#include "rules/utils/GameExtensions.h"

namespace Ecs {

void StackInitializeSystem::Build(GameEntity& table, const Core::Models::TableSettings& layout) {
  if (!layout.CardPlaces) return;
  std::int32_t number = 1;
  for (const Core::Utils::TransformInfo& place : *layout.CardPlaces) {
    // The flag makes InstantiateSystem build the stack's object.
    Utils::GameExtensions::CreateStack(game(), table.uid()->Value, place, number++)->isInstantiate(true);
  }
}

}  // namespace Ecs
