#pragma once

#include "engine/di/Installer.h"

namespace Shell {

// Declares the game signals once in the project container, so every scene can fire and hear them.
class SignalInstaller : public Engine::Di::Installer {
protected:
    void InstallBindings() override;
};

}  // namespace Shell
