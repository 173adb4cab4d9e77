#pragma once

#include "engine/di/DiContainer.h"
#include "rules/bootstrap/EMatchMode.h"

namespace Ecs::Generated::Installer {

// The server twin of the client installer: no system is marked for the server, so it binds
// nothing. Nothing calls it.
class EcsServerInstaller {
 public:
  EcsServerInstaller() = delete;
  static void Install(Engine::Di::DiContainer& /*container*/, EMatchMode /*matchMode*/, bool /*isDebug*/) {}
};

}  // namespace Ecs::Generated::Installer
