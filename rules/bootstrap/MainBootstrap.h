/*
 * Ties the container's callbacks to the game systems through one feature, five lists of systems by
 * kind, and two flags. The feature covers initialization, execution and cleanup; the lists serve
 * the late, physics and drawing callbacks. The pause flag gates the per-frame, physics and drawing
 * callbacks, while the initialized flag guards against starting twice. Reset touches all of this
 * state except the lists, which stay as the constructor filled them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/ecs/ISystem.h"
#include "engine/rx/Disposable.h"
#include "model/Contexts.h"
#include "rules/bootstrap/IBootstrap.h"
#include "rules/bootstrap/IFixedSystem.h"
#include "rules/bootstrap/IGizmoSystem.h"
#include "rules/bootstrap/IGuiSystem.h"
#include "rules/bootstrap/ILateFixedSystem.h"
#include "rules/bootstrap/ILateSystem.h"
#include "rules/bootstrap/IResetable.h"
#include "rules/installer/Feature.h"
#include "utils/IStartable.h"

namespace Ecs {

// Runs the game scene's systems on the container's callbacks: every bound system in binding
// order, so that the binding order is the execution order. Does nothing while paused.
class MainBootstrap final : public IBootstrap,
                            public Engine::Di::IInitializable,
                            public Engine::Rx::IDisposable,
                            public Engine::Di::ITickable,
                            public Engine::Di::ILateTickable,
                            public Engine::Di::IFixedTickable,
                            public Engine::Di::ILateFixed,
                            public Engine::Di::IGuiRenderable,
                            public Engine::Di::IGizmoRenderable {
 public:
  using Contracts = Engine::Di::Contracts<IBootstrap, Engine::Di::IInitializable, Engine::Rx::IDisposable,
                                          Engine::Di::ITickable, Engine::Di::ILateTickable,
                                          Engine::Di::IFixedTickable, Engine::Di::ILateFixed,
                                          Engine::Di::IGuiRenderable, Engine::Di::IGizmoRenderable>;
  using Inject = Engine::Di::Inject<std::string, std::shared_ptr<Contexts>,
                                    std::vector<std::shared_ptr<Engine::Ecs::ISystem>>,
                                    std::vector<std::shared_ptr<::Utils::IStartable>>,
                                    std::vector<std::shared_ptr<IResetable>>>;

  // The parameters follow the order of the Inject list above; change both together.
  MainBootstrap(const std::string& name, std::shared_ptr<Contexts> contexts,
                std::vector<std::shared_ptr<Engine::Ecs::ISystem>> systems,
                std::vector<std::shared_ptr<::Utils::IStartable>> startables,
                std::vector<std::shared_ptr<IResetable>> resetables);

  // Only sets the flag, which the tick and render methods test on entry. Initialize, Dispose and
  // Reset run even while paused.
  void Pause(bool isPaused) override { _isPaused = isPaused; }
  // Restarts the world in place: the same systems are kept, the entities are destroyed, and the
  // startables and the feature are initialized again.
  void Reset() override;
  // Throws std::logic_error when called again after a success, unless Reset has cleared the flag
  // in between.
  void Initialize() override;
  // Leaves both flags as they are, so isInitialized() still returns true after a disposed run that
  // had been initialized.
  void Dispose() override;
  void Tick() override;
  void LateTick() override;
  void FixedTick() override;
  void LateFixed() override;
  void GuiRender() override;
  void GizmoRender() override;

  [[nodiscard]] bool isInitialized() const noexcept { return _isInitialized; }
  [[nodiscard]] bool isPaused() const noexcept { return _isPaused; }
  [[nodiscard]] const Feature& feature() const noexcept { return _feature; }

 private:
  // Shared with the rest of the scene; Dispose resets it and Reset empties its contexts one by
  // one.
  std::shared_ptr<Contexts> _contexts;
  Feature _feature;
  // Started in this order at each Initialize, so once more after every Reset.
  std::vector<std::shared_ptr<::Utils::IStartable>> _startables;
  // Called by Reset only, after the contexts are emptied and before the startables run again.
  std::vector<std::shared_ptr<IResetable>> _resetables;
  // These five lists hold plain pointers that own nothing, so the systems must live as long as the
  // callbacks can come. Within a list, the order is that of the constructor's systems.
  std::vector<ILateSystem*> _late;
  std::vector<IFixedSystem*> _fixed;
  std::vector<ILateFixedSystem*> _lateFixed;
  std::vector<IGuiSystem*> _gui;
  std::vector<IGizmoSystem*> _gizmo;
  // True only once Initialize has run to its end.
  bool _isInitialized = false;
  bool _isPaused = false;
};

}  // namespace Ecs
