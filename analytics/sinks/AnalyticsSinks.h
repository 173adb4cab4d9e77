#pragma once

#include <memory>

#include "analytics/AbstractAnalytic.h"
#include "analytics/sdk/IAppsFlyerSdk.h"
#include "analytics/sdk/IFirebaseAnalyticsSdk.h"
#include "engine/di/Lifecycle.h"

// The two sinks of the game scene, their initializers and their installers. The attribution sink
// is installed first, so with the same initialisation order it subscribes first and hears each
// signal before the analytics sink.
namespace Analytics {

class FirebaseAnalytics final : public AbstractAnalytic {
public:
    using AbstractAnalytic::AbstractAnalytic;
};

class AppsFlyerAnalytics final : public AbstractAnalytic {
public:
    using AbstractAnalytic::AbstractAnalytic;
};

// Gives its sink a FirebaseEventHandler and starts it.
class FirebaseAnalyticsInitializer final : public Engine::Di::IInitializable {
public:
    using Contracts = Engine::Di::Contracts<Engine::Di::IInitializable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<FirebaseAnalytics>, std::shared_ptr<IFirebaseAnalyticsSdk>>;
    FirebaseAnalyticsInitializer(std::shared_ptr<FirebaseAnalytics> firebaseAnalytics, std::shared_ptr<IFirebaseAnalyticsSdk> sdk)
        : _firebaseAnalytics(std::move(firebaseAnalytics)), sdk_(std::move(sdk)) {}
    void Initialize() override;

private:
    std::shared_ptr<FirebaseAnalytics> _firebaseAnalytics;
    std::shared_ptr<IFirebaseAnalyticsSdk> sdk_;
};

// Gives its sink an AppsFlyerEventHandler and starts it.
class AppsFlyerAnalyticsInitializer final : public Engine::Di::IInitializable {
public:
    using Contracts = Engine::Di::Contracts<Engine::Di::IInitializable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<AppsFlyerAnalytics>, std::shared_ptr<IAppsFlyerSdk>>;
    AppsFlyerAnalyticsInitializer(std::shared_ptr<AppsFlyerAnalytics> appsFlyerAnalytics, std::shared_ptr<IAppsFlyerSdk> sdk)
        : _appsFlyerAnalytics(std::move(appsFlyerAnalytics)), sdk_(std::move(sdk)) {}
    void Initialize() override;

private:
    std::shared_ptr<AppsFlyerAnalytics> _appsFlyerAnalytics;
    std::shared_ptr<IAppsFlyerSdk> sdk_;
};

// Initialisation order of both initializers: before the container's default order (0), so the
// sinks listen before the game initializer and the main bootstrap fire anything.
inline constexpr int AnalyticsInitializerOrder = -10;

class FirebaseAnalyticsServiceInstaller {
public:
    static void Install(Engine::Di::DiContainer& container);
};

class AppsFlyerAnalyticsServiceInstaller {
public:
    static void Install(Engine::Di::DiContainer& container);
};

}  // namespace Analytics
