#pragma once

#include "rules/installer/InstallAttribute.h"
#include "rules/setup/PileInitSystem.h"

namespace Ecs {

// Makes the upper deck, which keeps the layout's own list of upper-deck places.
class UpperDeckInitSystem final : public PileInitSystem {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 2,
                                                                 Installer::EFeatures::DealCards};
  explicit UpperDeckInitSystem(std::shared_ptr<GameContext> game) : PileInitSystem(std::move(game)) {}

 private:
  void Build(GameEntity& table, const Core::Models::TableSettings& layout) override;
};

}  // namespace Ecs
