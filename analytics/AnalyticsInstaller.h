#pragma once

#include <filesystem>
#include <memory>

#include "analytics/sdk/IAppsFlyerSdk.h"
#include "analytics/sdk/IFacebookSdk.h"
#include "analytics/sdk/IFirebaseAnalyticsSdk.h"
#include "engine/di/Installer.h"

namespace Analytics {

// The project-wide analytics bindings: the counters' record on "/analyticsdata" with its keeper,
// the game's event logger, the analytics service's start-up check (created eagerly, run once per
// process) and the outside services: those given, else the logging stand-ins of the desktop.
// Needs Utils::IDateTimeService bound.
class AnalyticsInstaller final : public Engine::Di::Installer {
public:
    struct Services {
        std::shared_ptr<IFirebaseAnalyticsSdk> firebase;
        std::shared_ptr<IAppsFlyerSdk> appsFlyer;
        std::shared_ptr<IFacebookSdk> facebook;
    };

    explicit AnalyticsInstaller(std::filesystem::path persistentDataPath, Services services = {})
        : persistentDataPath_(std::move(persistentDataPath)), services_(std::move(services)) {}

protected:
    void InstallBindings() override;

private:
    std::filesystem::path persistentDataPath_;
    Services services_;
};

}  // namespace Analytics
