#pragma once

#include "engine/di/Installer.h"
#include "ui/framework/EWindowLayer.h"

namespace Ui::Framework {

// Installs a layer's window framework in a context: its windows controller (first to
// initialise), its WindowState and its window signals.
class SimpleUiInstaller : public Engine::Di::Installer {
 public:
  explicit SimpleUiInstaller(EWindowLayer windowLayer) : windowLayer(windowLayer) {}

  EWindowLayer windowLayer;

 protected:
  void InstallBindings() override;
};

}  // namespace Ui::Framework
