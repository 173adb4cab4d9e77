#pragma once

// An ordered composite of systems; it is itself a system, so composites nest.
//
// Invariants:
//   - Initialize, Execute, Cleanup and TearDown call the systems of that kind in the order they
//     were added. A system of several kinds is filed once in each of its kinds' lists.
//   - Activate/Deactivate/ClearReactiveSystems reach every reactive system, in add order, and
//     recurse into nested composites (which are visited where they were added).
//   - Systems are shared with their creator (the container owns them too).

#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/ISystem.h"

namespace Engine::Ecs {

class Systems : public IInitializeSystem, public IExecuteSystem, public ICleanupSystem, public ITearDownSystem {
 public:
  explicit Systems(std::string name = {}) : name_(std::move(name)) {}

  Systems& Add(std::shared_ptr<ISystem> system);

  void Initialize() override;
  void Execute() override;
  void Cleanup() override;
  void TearDown() override;

  void ActivateReactiveSystems();
  void DeactivateReactiveSystems();
  void ClearReactiveSystems();

  [[nodiscard]] const std::string& name() const noexcept { return name_; }
  [[nodiscard]] const std::vector<std::shared_ptr<ISystem>>& systems() const noexcept { return systems_; }

 private:
  void VisitReactive(void (IReactiveSystem::*apply)());

  std::string name_;
  std::vector<std::shared_ptr<ISystem>> systems_;
  std::vector<IInitializeSystem*> initialize_;
  std::vector<IExecuteSystem*> execute_;
  std::vector<ICleanupSystem*> cleanup_;
  std::vector<ITearDownSystem*> tearDown_;
};

}  // namespace Engine::Ecs
