#pragma once

#include "rules/installer/InstallAttribute.h"
#include "rules/setup/PileInitSystem.h"

namespace Ecs {

// Makes one stack per card place, in the layout's order, numbered from 1: its start count.
class StackInitializeSystem final : public PileInitSystem {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 3,
                                                                 Installer::EFeatures::DealCards};
  explicit StackInitializeSystem(std::shared_ptr<GameContext> game) : PileInitSystem(std::move(game)) {}

 private:
  void Build(GameEntity& table, const Core::Models::TableSettings& layout) override;
};

}  // namespace Ecs
