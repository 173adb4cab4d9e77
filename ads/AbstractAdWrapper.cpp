/*
 * Carries one ad through load, show and reload, turning the manager's state reports into flag
 * changes, listener calls and signals. Requests go down to the manager through InternalPreload and
 * Show; states come back through the callback that Configure registers, and OnChangeState picks a
 * handler by the current mode. Both handlers maintain _isWaitPreload and _isLoaded, which keep a
 * second load from starting while one is running or an ad is ready. Configure must run on an
 * object already owned by a shared_ptr, otherwise the weak pointer it hands over is empty and each
 * report is dropped.
 */
#include "ads/AbstractAdWrapper.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ads/AdRequest.h"
#include "ads/Listener.h"
#include "ads/SignalAd.h"
#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/rx/Observable.h"
#include "utils/IDateTimeService.h"
#include "utils/NetworkConnectionChecker.h"

namespace Ads {
namespace {

const char* Text(bool value) { return value ? "True" : "False"; }

// For logs: empty without a request or a place, otherwise the prefixed form, so place "menu" is
// logged as "Show on place Place: menu".
std::string PlaceText(const std::shared_ptr<IAdRequest>& request) {
    if (!request) return {};
    const std::optional<AdPlace> place = request->GetPlace();
    return place ? place->ToString() : std::string();
}

// A value outside the enumeration is logged as its number, so 42 gives "42" instead of "Unknown".
std::string StateText(EAdState state) {
    const std::string name = ToString(state);
    return name == "Unknown" ? std::to_string(static_cast<std::int32_t>(state)) : name;
}

void Log(std::string message) { Engine::Core::Log::Message(std::move(message)); }

// The request's listener, or null.
std::shared_ptr<Listener> ListenerOf(const std::shared_ptr<IAdRequest>& request) {
    return request ? request->GetListener() : nullptr;
}

}  // namespace

// Registration with the manager is left to Configure, because weak_from_this is still empty while
// a constructor runs.
AbstractAdWrapper::AbstractAdWrapper(std::shared_ptr<IAdManager> adManager, std::shared_ptr<Engine::Di::SignalBus> signalBus,
                                     std::shared_ptr<Utils::NetworkConnectionChecker> connectionChecker,
                                     std::shared_ptr<Utils::IDateTimeService> dateTimeService)
    : _adManager(std::move(adManager)),
      _signalBus(std::move(signalBus)),
      _connectionChecker(std::move(connectionChecker)),
      _dateTimeService(std::move(dateTimeService)) {}

// Virtual dispatch in a destructor stops at this class, so this version of Dispose runs even if a
// subclass overrides it.
AbstractAdWrapper::~AbstractAdWrapper() { Dispose(); }

void AbstractAdWrapper::Dispose() {
    // The member is emptied before the handle is disposed, so a repeated or nested call finds null
    // and does nothing. The wrapper stays usable afterwards; Show and InternalPreload call this
    // too.
    if (auto retry = std::exchange(_retry, nullptr)) retry->Dispose();
}

void AbstractAdWrapper::Configure() {
    _adManager->Configure();
    // The wrapper owns the manager, so a strong pointer in a callback the manager keeps would form
    // a cycle and neither would be freed.
    std::weak_ptr<AbstractAdWrapper> self = weak_from_this();
    _adManager->ListenState([self](EAdState state, const std::string& error, std::shared_ptr<IAdResponse> response) {
        if (auto wrapper = self.lock()) wrapper->OnChangeState(state, error, response);
    });
}

// Asks the manager, not _isLoaded. Show goes by _isLoaded, so the two answers can differ.
bool AbstractAdWrapper::IsLoaded(std::shared_ptr<IAdRequest> adRequest) { return _adManager->IsLoaded(std::move(adRequest)); }

bool AbstractAdWrapper::IsAdsForbidden() const { return _adManager->IsAdsForbidden(); }

void AbstractAdWrapper::RequestAllowAds(std::shared_ptr<IAdRequest> adRequest, std::function<void()> success) {
    _adManager->RequestAllow(std::move(adRequest), std::move(success));
}

void AbstractAdWrapper::Preload(std::shared_ptr<IAdRequest> adRequest) { InternalPreload(std::move(adRequest), true); }

// Does nothing unless the manager loads by itself. The empty request has no listener and no place.
void AbstractAdWrapper::PreloadOnly() {
    if (_adManager->PreloadAutomatically()) InternalPreload(AdRequest::Empty(), false);
}

void AbstractAdWrapper::Show(std::shared_ptr<IAdRequest> adRequest) {
    Dispose();
    Log("[AbstractAdWrapper] Show on place " + PlaceText(adRequest) + ", _isLoaded: " + Text(_isLoaded));
    // Request and mode are stored before the loaded check, so a load still running reports its
    // Loaded to this request. This class does not show that ad when it arrives; another Show is
    // needed.
    _adRequest = adRequest;
    _showImmediately = true;
    if (!_isLoaded) {
        Log("[AbstractAdWrapper] Show on place " + PlaceText(adRequest) + ", _isLoaded should be true");
        return;
    }
    // One Loaded pays for one Show. The flags and the start time are set before the manager is
    // called, because it may report states from inside its own Show.
    _isLoaded = false;
    _receivedCompleted = false;
    _dateTime = UtcNow();
    _adManager->Show(std::move(adRequest));
}

void AbstractAdWrapper::InternalPreload(std::shared_ptr<IAdRequest> adRequest, bool showImmediately) {
    // Whoever asks for a load now supersedes a re-preload still waiting for its timer.
    Dispose();
    Log(std::string("[AbstractAdWrapper] InternalPreload on place -> _isLoaded: ") + Text(_isLoaded) +
        ", _isWaitPreload: " + Text(_isWaitPreload) + ", showImmediately: " + Text(showImmediately));
    // Request and mode change even when the load is refused below: a Preload that arrives during a
    // quiet load gets that load's Loaded announced to its own listener, and a PreloadOnly during
    // an announced load silences it.
    _adRequest = adRequest;
    _showImmediately = showImmediately;
    if (_isLoaded || _isWaitPreload) {
        Log("[AbstractAdWrapper] InternalPreload on place " + PlaceText(adRequest) +
            ", _isLoaded and _isWaitPreload should be false");
        return;
    }
    // Set before the call, because a manager may report Loaded or Fail from inside Preload. Set
    // afterwards, it would overwrite the handler's reset and block later loads.
    _isWaitPreload = true;
    _adManager->Preload(std::move(adRequest));
}

// Reuses the last request in delayed mode, so its listener hears nothing until Preload or Show is
// called again.
void AbstractAdWrapper::RePreload() { InternalPreload(_adRequest, false); }

void AbstractAdWrapper::RePreloadLater() {
    // The current wait is read before it is doubled, so failures in a row wait 1, 2, 4, 8, 16, 32,
    // 60 and again 60 seconds; the seventh would be 64 without the cap.
    const double delay = _retryDelaySeconds;
    _retryDelaySeconds = std::min(_retryDelaySeconds * 2, LongestRetrySeconds);
    std::weak_ptr<AbstractAdWrapper> self = weak_from_this();
    Dispose();
    _retry = Engine::Rx::Observable::Timer(delay).Subscribe([self](const std::int64_t&) {
        if (auto wrapper = self.lock()) {
            // Cleared first, so the Dispose inside InternalPreload does not dispose the
            // subscription whose callback is running.
            wrapper->_retry = nullptr;
            wrapper->RePreload();
        }
    });
}

// The mode is read when the report arrives, not when the load began, so a call made in between
// decides who hears of the result.
void AbstractAdWrapper::OnChangeState(EAdState state, const std::string& error, const std::shared_ptr<IAdResponse>& response) {
    Log("[AbstractAdWrapper] OnChangeState " + StateText(state) + ", _showImmediately: " + Text(_showImmediately));
    if (_showImmediately) HandleStateChangeImmediately(state, error, response);
    else HandleStateChangeDelayedShow(state, error);
}

void AbstractAdWrapper::HandleStateChangeDelayedShow(EAdState state, const std::string& error) {
    Log("[AbstractAdWrapper] HandleStateChangeDelayedShow: " + StateText(state) + ", error: " + error);
    // Preload only says that loading has begun, so the wait flag stays set until another state
    // ends it.
    if (state == EAdState::Preload) return;
    _isWaitPreload = false;
    if (state == EAdState::Fail) {
        _isLoaded = false;
        RePreloadLater();
    } else if (state == EAdState::Loaded) {
        _isLoaded = true;
        _retryDelaySeconds = FirstRetrySeconds;
    }
}

void AbstractAdWrapper::HandleStateChangeImmediately(EAdState state, const std::string& error,
                                                     const std::shared_ptr<IAdResponse>& response) {
    Log("[AbstractAdWrapper] HandleStateChangeImmediately: " + StateText(state) + ", error: " + error);
    const auto value = static_cast<std::int32_t>(state);
    // The switch below has no default, so without this check a value such as 11 would pass through
    // unnoticed. The exception goes up into the manager's report.
    if (value < static_cast<std::int32_t>(EAdState::None) || value > static_cast<std::int32_t>(EAdState::Expire))
        throw std::out_of_range("[AbstractAdWrapper] Specified argument was out of the range of valid values. (Parameter 'state')");

    // Duration and request are fixed before any listener runs: a listener may call Show or
    // Preload, which replaces _adRequest and can restart the clock, while the remaining
    // notifications still belong to the old ad.
    const std::optional<double> duration = Duration();
    const std::shared_ptr<IAdRequest> request = _adRequest;
    const std::shared_ptr<Listener> listener = ListenerOf(request);
    const auto clearFlags = [this] {
        _isWaitPreload = false;
        _isLoaded = false;
    };
    switch (state) {
        case EAdState::None:
            return;
        case EAdState::Preload:
            // Restarts the clock for the load: with Preload at 12:00:00 and Loaded at 12:00:03,
            // the Loaded signal carries 3.0.
            _dateTime = UtcNow();
            if (listener && listener->PreloadListener()) listener->PreloadListener()->Handle();
            StateChange(state, request);
            FireSignal(state, request, response, std::nullopt);
            return;
        case EAdState::Fail:
        case EAdState::FailToPlay:
            // The flags must be cleared before HandleFail, whose re-preload InternalPreload would
            // otherwise refuse.
            clearFlags();
            HandleFail(state, error, response);
            return;
        case EAdState::Loaded:
            _isWaitPreload = false;
            _isLoaded = true;
            _retryDelaySeconds = FirstRetrySeconds;
            if (listener && listener->LoadedListener()) listener->LoadedListener()->Handle();
            StateChange(state, request);
            FireSignal(state, request, response, duration);
            return;
        case EAdState::Open:
            if (listener && listener->OpenListener()) listener->OpenListener()->Handle();
            StateChange(state, request);
            FireSignal(state, request, response, std::nullopt);
            return;
        case EAdState::Close:
            clearFlags();
            // An ad that was completed does not also call its close listener; the change-state
            // calls and the signal still go out. Show resets the mark for the next ad.
            if (!_receivedCompleted && listener && listener->CloseListener()) listener->CloseListener()->Handle();
            StateChange(state, request);
            FireSignal(state, request, response, duration);
            // Comes last because it switches to delayed mode, and needs the flags cleared above to
            // get past the check in InternalPreload.
            if (_adManager->PreloadAutomatically()) RePreload();
            return;
        case EAdState::Complete:
            _receivedCompleted = true;
            clearFlags();
            if (listener && listener->CompleteListener()) listener->CompleteListener()->Handle();
            StateChange(state, request);
            FireSignal(state, request, response, duration);
            return;
        case EAdState::Clicked:
            clearFlags();
            // Clicked has no listener slot and skips StateChange, so it can be seen only through
            // the signal.
            FireSignal(state, request, response, std::nullopt);
            return;
        case EAdState::Forbidden:
            clearFlags();
            if (listener && listener->ForbiddenListener()) listener->ForbiddenListener()->Handle();
            StateChange(state, request);
            FireSignal(state, request, response, duration);
            return;
        case EAdState::Expire:
            FireSignal(state, request, response, std::nullopt);
            if (_adManager->PreloadAutomatically()) RePreload();
            return;
    }
}

// The connection check tells a network failure from another one; the listener and the signal
// wait for its answer, which usually comes after the re-preload has been asked.
void AbstractAdWrapper::HandleFail(EAdState state, const std::string& error, const std::shared_ptr<IAdResponse>& response) {
    const std::shared_ptr<IAdRequest> request = _adRequest;
    std::weak_ptr<AbstractAdWrapper> self = weak_from_this();
    // Everything is captured by value, since the answer may come after the report has returned and
    // after another Preload or Show has replaced _adRequest. If the wrapper is gone by then,
    // nobody is told.
    const auto answer = [self, state, error, response, request](bool networkOrHttpError) {
        auto wrapper = self.lock();
        if (!wrapper) return;
        if (const std::shared_ptr<Listener> listener = ListenerOf(request)) {
            if (state == EAdState::Fail && listener->FailListener()) listener->FailListener()->Handle(networkOrHttpError);
            if (state == EAdState::FailToPlay && listener->FailToPlayListener())
                listener->FailToPlayListener()->Handle(networkOrHttpError);
        }
        wrapper->StateChange(state, request);
        // The duration is read when the check answers, so it includes the time the check took.
        wrapper->FireSignal(state, request, response, wrapper->Duration(), error, networkOrHttpError);
    };
    // The first callback answers false, the second true, for a network or HTTP error.
    _connectionChecker->Check([answer] { answer(false); }, [answer] { answer(true); });
    // This load starts at once, but it also switches to delayed mode, so if it fails too the next
    // one waits for the timer.
    if (_adManager->PreloadAutomatically()) RePreload();
}

// The request's own listener is told before the wrapper-wide action.
void AbstractAdWrapper::StateChange(EAdState state, const std::shared_ptr<IAdRequest>& adRequest) {
    if (const std::shared_ptr<Listener> listener = ListenerOf(adRequest)) {
        if (listener->StateChangedListener()) listener->StateChangedListener()->HandleChangeState(state, adRequest);
    }
    if (_changeStateAction) _changeStateAction(state, adRequest);
}

// Only HandleFail passes error and networkOrHttpError; for other states they stay empty. Without a
// request the signal's place keeps its default.
void AbstractAdWrapper::FireSignal(EAdState state, const std::shared_ptr<IAdRequest>& adRequest,
                                   const std::shared_ptr<IAdResponse>& response, std::optional<double> duration,
                                   std::optional<std::string> error, std::optional<bool> networkOrHttpError) {
    SignalAd signal;
    if (adRequest) signal.AdPlace = adRequest->GetPlace();
    signal.AdType = _adManager->GetAdType();
    signal.State = state;
    signal.SdkType = _adManager->GetSdkType();
    signal.AdResponse = response;
    signal.Duration = duration;
    signal.Error = std::move(error);
    signal.NetworkOrHttpError = networkOrHttpError;
    _signalBus->Fire(signal);
}

// Seconds since the last announced Preload or the last Show, whichever came later, with fractions:
// 1500 ms gives 1.5.
std::optional<double> AbstractAdWrapper::Duration() const {
    if (!_dateTime) return std::nullopt;
    return std::chrono::duration<double>(UtcNow() - *_dateTime).count();
}

std::chrono::system_clock::time_point AbstractAdWrapper::UtcNow() const { return _dateTimeService->UtcNow().UtcDateTime; }

}  // namespace Ads
