#pragma once

#include <functional>
#include <utility>

#include "engine/di/Installer.h"

namespace TestSupport {

// An installer made of a function, for the containers that tests put together.
class LambdaInstaller final : public Engine::Di::Installer {
public:
    explicit LambdaInstaller(std::function<void(Engine::Di::DiContainer&)> install) : install_(std::move(install)) {}

protected:
    void InstallBindings() override { install_(Container()); }

private:
    std::function<void(Engine::Di::DiContainer&)> install_;
};

}  // namespace TestSupport
