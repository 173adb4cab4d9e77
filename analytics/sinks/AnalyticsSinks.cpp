/*
 * Connects each sink to the handler that delivers its events, and registers both sinks and their
 * initializers with the container.
 */
#include "analytics/sinks/AnalyticsSinks.h"

#include "analytics/sinks/AppsFlyerEventHandler.h"
#include "analytics/sinks/FirebaseEventHandler.h"

namespace Analytics {

void FirebaseAnalyticsInitializer::Initialize() {
    // The handler is added before Init, so the sink already has somewhere to deliver when it
    // starts.
    _firebaseAnalytics->AddHandler(std::make_shared<FirebaseEventHandler>(sdk_));
    _firebaseAnalytics->Init();
}

void AppsFlyerAnalyticsInitializer::Initialize() {
    _appsFlyerAnalytics->AddHandler(std::make_shared<AppsFlyerEventHandler>(sdk_));
    _appsFlyerAnalytics->Init();
}

void FirebaseAnalyticsServiceInstaller::Install(Engine::Di::DiContainer& container) {
    container.BindExecutionOrder<FirebaseAnalyticsInitializer>(AnalyticsInitializerOrder);
    // The initializer asks for the concrete sink type, so the sink is bound to itself as well as
    // to its interfaces.
    container.BindInterfacesAndSelfTo<FirebaseAnalytics>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<FirebaseAnalyticsInitializer>().AsSingle().NonLazy();
}

void AppsFlyerAnalyticsServiceInstaller::Install(Engine::Di::DiContainer& container) {
    container.BindExecutionOrder<AppsFlyerAnalyticsInitializer>(AnalyticsInitializerOrder);
    container.BindInterfacesAndSelfTo<AppsFlyerAnalytics>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<AppsFlyerAnalyticsInitializer>().AsSingle().NonLazy();
}

}  // namespace Analytics
