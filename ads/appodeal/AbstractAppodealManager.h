#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/IAdManager.h"
#include "ads/appodeal/AppodealSettings.h"
#include "ads/appodeal/IAppodealConsent.h"
#include "ads/appodeal/IAppodealNetwork.h"
#include "engine/rx/Disposable.h"

namespace Engine::Rx {
class MainThreadScheduler;
}

namespace Ads::Appodeal {

// A network-side manager over the ad network. The network's callbacks may come on any thread:
// each only queues one step on the main-thread scheduler (taken when the manager is made) and
// returns; the step writes its log line and reports its state to the wrapper there. A step queued
// for a manager that is gone is dropped. Made by make_shared.
class AbstractAppodealManager : public virtual IAdManager,
                                public Engine::Rx::IDisposable,
                                public std::enable_shared_from_this<AbstractAppodealManager> {
public:
    AbstractAppodealManager(const AbstractAppodealManager&) = delete;  // the network calls back into one manager
    AbstractAppodealManager& operator=(const AbstractAppodealManager&) = delete;

    // Initialises the network with the app key, every ad type and the consent answer (false when
    // there is none), then hands it the attribution id.
    void Configure() override;
    [[nodiscard]] bool PreloadAutomatically() const override { return false; }
    void ListenState(AdStateCallback action) override { _state = std::move(action); }
    [[nodiscard]] ESdkType GetSdkType() const override { return ESdkType::Appodeal; }
    [[nodiscard]] bool IsAdsForbidden() const override { return false; }
    void RequestAllow(std::shared_ptr<IAdRequest>, std::function<void()>) override {}
    // The network's loaded test, cache and show for the manager's ad type; the request is not used.
    [[nodiscard]] bool IsLoaded(std::shared_ptr<IAdRequest> adRequest) override;
    void Preload(std::shared_ptr<IAdRequest> adRequest) override;
    // "[<class>] Show, loaded: <bool>", then the network's show with the placement when it has an ad.
    void Show(std::shared_ptr<IAdRequest> adRequest) override;

protected:
    AbstractAppodealManager(std::shared_ptr<AppodealSettings> appodealSettings, std::shared_ptr<IAppodealConsent> consent,
                            std::shared_ptr<IAppodealNetwork> network, std::string className);

    // One callback of the network, as it is carried out on the main thread.
    struct Step {
        std::string logLine;
        EAdState state = EAdState::None;
        std::string error;
        bool runComplete = false;
    };

    // Queues the step from any thread; the manager carries it out on the main thread's next drain.
    class MainThreadHop {
    public:
        MainThreadHop(std::weak_ptr<AbstractAppodealManager> manager, std::shared_ptr<Engine::Rx::MainThreadScheduler> scheduler)
            : _manager(std::move(manager)), _scheduler(std::move(scheduler)) {}
        void Post(Step step) const;

    private:
        std::weak_ptr<AbstractAppodealManager> _manager;
        std::shared_ptr<Engine::Rx::MainThreadScheduler> _scheduler;
    };

    [[nodiscard]] MainThreadHop Hop() { return MainThreadHop(weak_from_this(), _scheduler); }
    [[nodiscard]] IAppodealNetwork& Network() const { return *_network; }
    // The network's ad-type mask, read at every call.
    [[nodiscard]] virtual int AdTypes() const = 0;
    [[nodiscard]] virtual const char* Placement() const = 0;
    // A new response of the manager's own kind.
    [[nodiscard]] virtual std::shared_ptr<IAdResponse> MakeResponse() const = 0;
    // The Complete action set through the manager's interface, run after the step's state.
    std::function<void()> _complete;

private:
    void Run(const Step& step);

    std::shared_ptr<AppodealSettings> _appodealSettings;
    std::shared_ptr<IAppodealConsent> _consent;
    std::shared_ptr<IAppodealNetwork> _network;
    std::shared_ptr<Engine::Rx::MainThreadScheduler> _scheduler;
    std::string _className;
    AdStateCallback _state;
};

}  // namespace Ads::Appodeal
