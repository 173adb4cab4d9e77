#pragma once

#include <span>
#include <string_view>

#include "engine/di/DiContainer.h"
#include "rules/bootstrap/EMatchMode.h"
#include "rules/installer/InstallAttribute.h"

namespace Ecs::Generated::Installer {

// Binds the game's systems into the game scene's container in four priority groups, Urgent, High,
// Normal and Low, each in the order of its rows. The binding order is the order in which the
// bootstrap initialises and executes the systems every frame, so the table is the execution order
// of the game's rules. Each row holds the install mark its system carries; debug systems are bound
// only when the installer is asked for them.
class EcsClientInstaller {
 public:
  struct Row {
    std::string_view System;
    Ecs::Installer::InstallAttribute Mark;
    bool Debug;
    void (*Install)(Engine::Di::DiContainer& container, EMatchMode matchMode);
  };

  EcsClientInstaller() = delete;

  // The rows, in binding order.
  [[nodiscard]] static std::span<const Row> Table();

  // isDebug also binds the debug systems (none yet).
  static void Install(Engine::Di::DiContainer& container, EMatchMode matchMode, bool isDebug);
  static void Urgent(Engine::Di::DiContainer& container, EMatchMode matchMode, bool isDebug);
  static void High(Engine::Di::DiContainer& container, EMatchMode matchMode, bool isDebug);
  static void Normal(Engine::Di::DiContainer& container, EMatchMode matchMode, bool isDebug);
  static void Low(Engine::Di::DiContainer& container, EMatchMode matchMode, bool isDebug);

 private:
  static void InstallGroup(Ecs::Installer::ExecutionPriority group, Engine::Di::DiContainer& container,
                           EMatchMode matchMode, bool isDebug);
};

}  // namespace Ecs::Generated::Installer
