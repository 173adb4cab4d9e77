/*
 * Files the systems by callback once, in the constructor, then drives them from the container's
 * callbacks. Initialize must come first and starts the startables, then the feature. Tick executes
 * the feature, and LateTick runs the late systems and the cleanup. Reset empties the contexts and
 * goes through Initialize again, while Dispose only stops the reactive systems and resets the
 * contexts.
 */
#include "rules/bootstrap/MainBootstrap.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace Ecs {

MainBootstrap::MainBootstrap(const std::string& name, std::shared_ptr<Contexts> contexts,
                             std::vector<std::shared_ptr<Engine::Ecs::ISystem>> systems,
                             std::vector<std::shared_ptr<::Utils::IStartable>> startables,
                             std::vector<std::shared_ptr<IResetable>> resetables)
    : _contexts(std::move(contexts)),
      _feature("Bootstrap [" + name + "]"),
      _startables(std::move(startables)),
      _resetables(std::move(resetables)) {
  for (const auto& system : systems) {
    // Every system joins the feature, even one that matches none of the kinds below; the lists
    // only add further callbacks.
    _feature.Add(system);
    // Each system is filed in the first of its kinds only.
    if (auto* late = dynamic_cast<ILateSystem*>(system.get())) {
      _late.push_back(late);
    } else if (auto* fixed = dynamic_cast<IFixedSystem*>(system.get())) {
      _fixed.push_back(fixed);
    } else if (auto* lateFixed = dynamic_cast<ILateFixedSystem*>(system.get())) {
      _lateFixed.push_back(lateFixed);
    } else if (auto* gui = dynamic_cast<IGuiSystem*>(system.get())) {
      _gui.push_back(gui);
    } else if (auto* gizmo = dynamic_cast<IGizmoSystem*>(system.get())) {
      _gizmo.push_back(gizmo);
    }
  }
}

void MainBootstrap::Initialize() {
  if (_isInitialized) throw std::logic_error("[MainBootstrap] Bootstrap already is initialized");
  // Startables go first, so they have started by the time the feature initializes its systems.
  for (const auto& startable : _startables) startable->Start();
  _feature.Initialize();
  // Set last: if a startable or a system throws, the flag stays false and Initialize can be called
  // again.
  _isInitialized = true;
}

void MainBootstrap::Tick() {
  if (_isPaused) return;
  _feature.Execute();
}

void MainBootstrap::LateTick() {
  if (_isPaused) return;
  for (ILateSystem* system : _late) system->Late();
  // Cleanup follows the late systems, so they still find the entities marked Destroyed that the
  // cleaners are about to remove.
  _feature.Cleanup();
}

void MainBootstrap::FixedTick() {
  if (_isPaused) return;
  for (IFixedSystem* system : _fixed) system->Fixed();
}

void MainBootstrap::LateFixed() {
  if (_isPaused) return;
  for (ILateFixedSystem* system : _lateFixed) system->LateFixed();
}

void MainBootstrap::GuiRender() {
  if (_isPaused) return;
  for (IGuiSystem* system : _gui) system->Gui();
}

void MainBootstrap::GizmoRender() {
  if (_isPaused) return;
  for (IGizmoSystem* system : _gizmo) system->Gizmo();
}

void MainBootstrap::Dispose() {
  // Reactive systems are switched off and emptied first, so they are not active while the contexts
  // are reset.
  _feature.DeactivateReactiveSystems();
  _feature.ClearReactiveSystems();
  _contexts->Reset();
}

void MainBootstrap::Reset() {
  // Callbacks that arrive while the world is being rebuilt do nothing. Reset ends unpaused, even
  // if the bootstrap was paused before the call.
  _isPaused = true;
  _feature.DeactivateReactiveSystems();
  _feature.ClearReactiveSystems();
  for (Engine::Ecs::IContext* context : _contexts->allContexts()) {
    // The try sits inside the loop, so a context that fails is logged and the next ones are still
    // emptied. When DestroyAllEntities throws, that context keeps its creation index.
    try {
      context->DestroyAllEntities();
      context->ResetCreationIndex();
    } catch (const std::exception& error) {
      Engine::Core::Log::Message(error.what());
    }
  }
  // Resetables run on emptied contexts, before the reactive systems are active again.
  for (const auto& resetable : _resetables) resetable->Reset();
  _feature.ActivateReactiveSystems();
  // Initialize throws while this flag is set, so it has to be cleared first.
  _isInitialized = false;
  Initialize();
  _isPaused = false;
}

}  // namespace Ecs
