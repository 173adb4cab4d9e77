#pragma once

#include <memory>
#include <string>

#include "engine/di/Contracts.h"
#include "engine/di/Installer.h"
#include "engine/rx/Disposable.h"
#include "rules/bootstrap/IMatchModeService.h"

namespace Ecs {

// The game scene's installer of the entity world: the contexts, the game systems of the current
// match mode, the event systems that carry their changes to the views, one cleanup per context and
// the bootstrap that runs them, in that binding order,
// which is the order in which they run. Its name is the name of the scene object it sits on.
class EcsInstaller final : public Engine::Di::Installer,
                           public Engine::Rx::IDisposable,
                           public std::enable_shared_from_this<EcsInstaller> {
 public:
  explicit EcsInstaller(std::string name) : _name(std::move(name)) {}

  void Dispose() override {}

  [[nodiscard]] const std::string& name() const noexcept { return _name; }

 protected:
  void Inject(Engine::Di::DiContainer& container) override;
  void InstallBindings() override;

 private:
  std::string _name;
  std::shared_ptr<IMatchModeService> _matchModeService;
};

}  // namespace Ecs
