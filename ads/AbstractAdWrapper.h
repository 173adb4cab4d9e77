#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "ads/IAdManager.h"
#include "ads/IAdWrapper.h"
#include "engine/rx/Disposable.h"

namespace Engine::Di {
class SignalBus;
}
namespace Utils {
class IDateTimeService;
class NetworkConnectionChecker;
}  // namespace Utils

namespace Ads {

// The game side of one kind of ad over its network-side manager. It keeps the load bookkeeping
// and, in immediate mode (entered by Preload and Show), hands each state to the request's
// listeners and the change-state action and announces it as a SignalAd; in delayed mode (entered
// by PreloadOnly and every re-preload) states only update the bookkeeping.
//
// A failed load in delayed mode is loaded again from a timer, 1 s after the first failure and
// twice as long after each further one up to 60 s; a Loaded resets the wait. A failure is never
// answered by a load from inside the manager's report, so a network that fails at once cannot
// loop. Made by make_shared: the manager's reports, the connection check and the timer reach the
// wrapper weakly. Main thread only.
class AbstractAdWrapper : public virtual IAdWrapper,
                          public Engine::Rx::IDisposable,
                          public std::enable_shared_from_this<AbstractAdWrapper> {
public:
    static constexpr double FirstRetrySeconds = 1.0;
    static constexpr double LongestRetrySeconds = 60.0;

    AbstractAdWrapper(std::shared_ptr<IAdManager> adManager, std::shared_ptr<Engine::Di::SignalBus> signalBus,
                      std::shared_ptr<Utils::NetworkConnectionChecker> connectionChecker,
                      std::shared_ptr<Utils::IDateTimeService> dateTimeService);
    ~AbstractAdWrapper() override;
    AbstractAdWrapper(const AbstractAdWrapper&) = delete;  // the manager reports to one wrapper
    AbstractAdWrapper& operator=(const AbstractAdWrapper&) = delete;

    void Configure() override;
    void SetChangeStateAction(AdChangeStateAction action) override { _changeStateAction = std::move(action); }
    [[nodiscard]] bool IsLoaded(std::shared_ptr<IAdRequest> adRequest) override;
    [[nodiscard]] bool IsAdsForbidden() const override;
    void RequestAllowAds(std::shared_ptr<IAdRequest> adRequest, std::function<void()> success) override;
    void Preload(std::shared_ptr<IAdRequest> adRequest) override;
    void PreloadOnly() override;
    void Show(std::shared_ptr<IAdRequest> adRequest) override;
    // Drops a pending re-preload.
    void Dispose() override;

    // The wait before the next re-preload after a failure in delayed mode.
    [[nodiscard]] double RetryDelaySeconds() const noexcept { return _retryDelaySeconds; }

private:
    void InternalPreload(std::shared_ptr<IAdRequest> adRequest, bool showImmediately);
    void RePreload();
    void RePreloadLater();
    void OnChangeState(EAdState state, const std::string& error, const std::shared_ptr<IAdResponse>& response);
    void HandleStateChangeDelayedShow(EAdState state, const std::string& error);
    void HandleStateChangeImmediately(EAdState state, const std::string& error, const std::shared_ptr<IAdResponse>& response);
    void HandleFail(EAdState state, const std::string& error, const std::shared_ptr<IAdResponse>& response);
    void StateChange(EAdState state, const std::shared_ptr<IAdRequest>& adRequest);
    void FireSignal(EAdState state, const std::shared_ptr<IAdRequest>& adRequest, const std::shared_ptr<IAdResponse>& response,
                    std::optional<double> duration, std::optional<std::string> error = std::nullopt,
                    std::optional<bool> networkOrHttpError = std::nullopt);
    [[nodiscard]] std::optional<double> Duration() const;
    [[nodiscard]] std::chrono::system_clock::time_point UtcNow() const;

    std::shared_ptr<IAdManager> _adManager;
    std::shared_ptr<Engine::Di::SignalBus> _signalBus;
    std::shared_ptr<Utils::NetworkConnectionChecker> _connectionChecker;
    std::shared_ptr<Utils::IDateTimeService> _dateTimeService;
    std::shared_ptr<IAdRequest> _adRequest;
    bool _isWaitPreload = false;
    bool _isLoaded = false;
    // Unset until a load starts or an ad is shown: a state reported before that has no duration.
    std::optional<std::chrono::system_clock::time_point> _dateTime;
    bool _receivedCompleted = false;
    bool _showImmediately = false;
    AdChangeStateAction _changeStateAction;
    double _retryDelaySeconds = FirstRetrySeconds;
    Engine::Rx::DisposablePtr _retry;
};

}  // namespace Ads
