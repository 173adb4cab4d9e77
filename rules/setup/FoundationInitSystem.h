#pragma once

#include "rules/installer/InstallAttribute.h"
#include "rules/setup/PileInitSystem.h"

namespace Ecs {

// Makes one foundation per foundation place, in the layout's order, indexed from 1.
class FoundationInitSystem final : public PileInitSystem {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 5,
                                                                 Installer::EFeatures::DealCards};
  explicit FoundationInitSystem(std::shared_ptr<GameContext> game) : PileInitSystem(std::move(game)) {}

 private:
  void Build(GameEntity& table, const Core::Models::TableSettings& layout) override;
};

}  // namespace Ecs
