/*
 * Declares the pile system that provides the deck.
 */
#pragma once

#include "rules/installer/InstallAttribute.h"
#include "rules/setup/PileInitSystem.h"

namespace Ecs {

// Makes the deck at the layout's deck place.
class DeckInitializeSystem final : public PileInitSystem {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 1,
                                                                 Installer::EFeatures::DealCards};
  // The context goes to the base class, and Build reaches it through game().
  explicit DeckInitializeSystem(std::shared_ptr<GameContext> game) : PileInitSystem(std::move(game)) {}

 private:
  // Has to run before cards are made, because CardInitializeSystem throws without a deck.
  void Build(GameEntity& table, const Core::Models::TableSettings& layout) override;
};

}  // namespace Ecs
