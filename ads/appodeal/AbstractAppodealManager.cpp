/*
 * Carries calls to the ad network one way and the network's reports back the other. Configure,
 * IsLoaded, Preload and Show go straight to the network on the caller's thread, with the ad type
 * and placement supplied by the derived manager. Reports come back as Steps: a derived listener
 * posts one through MainThreadHop, and Run later logs it, passes the state on and may run the
 * Complete action.
 */
#include "ads/appodeal/AbstractAppodealManager.h"

#include "engine/core/Log.h"
#include "engine/rx/MainThreadScheduler.h"

namespace Ads::Appodeal {

AbstractAppodealManager::AbstractAppodealManager(std::shared_ptr<AppodealSettings> appodealSettings,
                                                 std::shared_ptr<IAppodealConsent> consent,
                                                 std::shared_ptr<IAppodealNetwork> network, std::string className)
    : _appodealSettings(std::move(appodealSettings)),
      _consent(std::move(consent)),
      _network(std::move(network)),
      _scheduler(Engine::Rx::MainThreadScheduler::Default()),
      _className(std::move(className)) {}

void AbstractAppodealManager::Configure() {
    const bool consent = _consent->Accepted().value_or(false);
    Engine::Core::Log::Message(_className + " CanBeConfigured: " + (consent ? "True" : "False"));
    _network->Initialize(_appodealSettings->AppKey, _appodealSettings->AdTypes, consent);
    // The getter is empty until the initializer has set it, and calling an empty std::function
    // throws, hence the test and the empty id.
    const std::string attributionId = _appodealSettings->AppsFlyerIdFunc ? _appodealSettings->AppsFlyerIdFunc() : std::string();
    _network->SetExtraData("attribution_id", attributionId);
}

bool AbstractAppodealManager::IsLoaded(std::shared_ptr<IAdRequest>) { return _network->IsLoaded(AdTypes()); }

void AbstractAppodealManager::Preload(std::shared_ptr<IAdRequest>) { _network->Cache(AdTypes()); }

void AbstractAppodealManager::Show(std::shared_ptr<IAdRequest>) {
    // The type is read once, so the loaded test and the show concern the same ad type even where
    // AdTypes() can change between calls.
    const int adTypes = AdTypes();
    const bool loaded = _network->IsLoaded(adTypes);
    Engine::Core::Log::Message("[" + _className + "] Show, loaded: " + (loaded ? "True" : "False"));
    // With no ad loaded the call ends after its log line, and no state is reported from here.
    if (loaded) _network->Show(adTypes, Placement());
}

void AbstractAppodealManager::MainThreadHop::Post(Step step) const {
    _scheduler->Post([manager = _manager, step = std::move(step)] {
        // The lock also keeps the manager alive through Run, even if a state handler releases its
        // last other owner.
        if (auto alive = manager.lock()) alive->Run(step);
    });
}

// A report made before the wrapper listens is dropped; the Complete action still runs, since the
// reward belongs to the player whether or not anyone hears of the state.
void AbstractAppodealManager::Run(const Step& step) {
    Engine::Core::Log::Message(step.logLine);
    // The state goes out before the Complete action, so listeners know of the close or completion
    // by the time the action runs.
    if (_state) _state(step.state, step.error, MakeResponse());
    if (step.runComplete && _complete) _complete();
}

}  // namespace Ads::Appodeal
