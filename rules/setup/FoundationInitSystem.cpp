/*
 * Creates the foundations and ties each to the table by its uid.
 */
#include "rules/setup/FoundationInitSystem.h"

#include "rules/utils/GameExtensions.h"

namespace Ecs {

void FoundationInitSystem::Build(GameEntity& table, const Core::Models::TableSettings& layout) {
  // A layout without foundations is valid and adds none.
  if (!layout.Foundations) return;
  // Four places get the numbers 1 to 4.
  std::int32_t number = 1;
  for (const Core::Utils::TransformInfo& place : *layout.Foundations) {
    Utils::GameExtensions::CreateFoundation(game(), table.uid()->Value, place, number++)->isInstantiate(true);
  }
}

}  // namespace Ecs
