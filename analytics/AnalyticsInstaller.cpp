/*
 * Fills the container with the analytics services: the outside SDKs come first, then the storage
 * binding for the counters' record, then the classes that are built by the container itself.
 */
#include "analytics/AnalyticsInstaller.h"

#include "analytics/logger/AnalyticsDataService.h"
#include "analytics/logger/FirebaseHandler.h"
#include "analytics/sdk/IAppsFlyerSdk.h"
#include "analytics/sdk/IFacebookSdk.h"
#include "analytics/sdk/IFirebaseAnalyticsSdk.h"
#include "analytics/sinks/FirebaseInitializer.h"
#include "shell/settings/SaveFilesPersistenceInstaller.h"

namespace Analytics {

namespace {

template <class I, class Standin>
void BindService(Engine::Di::DiContainer& container, std::shared_ptr<I> given) {
    // A null pointer means the caller gave no service, so default Services put a logging object
    // behind all three interfaces.
    if (!given) given = std::make_shared<Standin>();
    container.Bind<I>().FromInstance(std::move(given)).AsSingle();
}

}  // namespace

void AnalyticsInstaller::InstallBindings() {
    auto& container = Container();
    BindService<IFirebaseAnalyticsSdk, LoggingFirebaseAnalyticsSdk>(container, services_.firebase);
    BindService<IAppsFlyerSdk, LoggingAppsFlyerSdk>(container, services_.appsFlyer);
    BindService<IFacebookSdk, LoggingFacebookSdk>(container, services_.facebook);
    Shell::SaveFilesPersistenceInstaller::BindStorage<AnalyticsData>(container, persistentDataPath_,
                                                                      Shell::SaveFilesPersistenceInstaller::AnalyticsDataFile);
    container.BindInterfacesAndSelfTo<AnalyticsDataService>().AsSingle();
    container.BindInterfacesAndSelfTo<FirebaseWrapper::FirebaseHandler>().AsSingle();
    // NonLazy makes the container create this object unasked; nothing here requests it, so without
    // the flag its start-up check would wait for someone to resolve it.
    container.BindInterfacesAndSelfTo<FirebaseInitializer>().AsSingle().NonLazy();
}

}  // namespace Analytics
