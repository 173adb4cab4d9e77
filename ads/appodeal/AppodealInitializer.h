#pragma once

#include <memory>

#include "ads/appodeal/AppodealSettings.h"
#include "engine/di/Contracts.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Lifecycle.h"

namespace Ads::Appodeal {

// Hands the managers the attribution id getter; must initialise before the first manager is
// configured. Without an attribution service the id is empty.
class AppodealInitializer final : public Engine::Di::IInitializable {
public:
    using Contracts = Engine::Di::Contracts<Engine::Di::IInitializable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<AppodealSettings>, std::shared_ptr<Engine::Di::DiContainer>>;

    AppodealInitializer(std::shared_ptr<AppodealSettings> settings, std::shared_ptr<Engine::Di::DiContainer> container)
        : _settings(std::move(settings)), _container(std::move(container)) {}

    void Initialize() override;

private:
    std::shared_ptr<AppodealSettings> _settings;
    std::shared_ptr<Engine::Di::DiContainer> _container;
};

}  // namespace Ads::Appodeal
