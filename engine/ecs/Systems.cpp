/*
 * Sorts systems by interface once, in Add, so each phase call only walks a ready list of plain
 * pointers. systems_ shares ownership and keeps those pointers valid. Reactive systems have no
 * list of their own: VisitReactive tests the types on every call.
 */
#include "engine/ecs/Systems.h"

#include <cassert>

namespace Engine::Ecs {

Systems& Systems::Add(std::shared_ptr<ISystem> system) {
  assert(system != nullptr);
  ISystem* raw = system.get();
  if (auto* s = dynamic_cast<IInitializeSystem*>(raw)) initialize_.push_back(s);
  if (auto* s = dynamic_cast<IExecuteSystem*>(raw)) execute_.push_back(s);
  if (auto* s = dynamic_cast<ICleanupSystem*>(raw)) cleanup_.push_back(s);
  if (auto* s = dynamic_cast<ITearDownSystem*>(raw)) tearDown_.push_back(s);
  // Moved last, once the lists are filled; from here on systems_ keeps the object behind their
  // pointers alive.
  systems_.push_back(std::move(system));
  return *this;
}

void Systems::Initialize() {
  for (IInitializeSystem* system : initialize_) system->Initialize();
}

void Systems::Execute() {
  for (IExecuteSystem* system : execute_) system->Execute();
}

void Systems::Cleanup() {
  for (ICleanupSystem* system : cleanup_) system->Cleanup();
}

void Systems::TearDown() {
  for (ITearDownSystem* system : tearDown_) system->TearDown();
}

void Systems::ActivateReactiveSystems() { VisitReactive(&IReactiveSystem::Activate); }
void Systems::DeactivateReactiveSystems() { VisitReactive(&IReactiveSystem::Deactivate); }
void Systems::ClearReactiveSystems() { VisitReactive(&IReactiveSystem::Clear); }

void Systems::VisitReactive(void (IReactiveSystem::*apply)()) {
  for (const auto& system : systems_) {
    if (auto* reactive = dynamic_cast<IReactiveSystem*>(system.get())) (reactive->*apply)();
    // Systems does not implement IReactiveSystem, so without this step the call would stop at a
    // nested composite.
    if (auto* nested = dynamic_cast<Systems*>(system.get())) nested->VisitReactive(apply);
  }
}

}  // namespace Engine::Ecs
