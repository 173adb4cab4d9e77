/*
 * Runs the analytics session: begins it, extends or ends it from a periodic timer, and reports
 * these steps to the server. Input starts a session when none is running and no timer exists; the
 * local steps run at once and the waiting network steps go to a worker. On a tick the timer
 * replays queued requests, then ends an idle session or extends an active one. One mutex guards
 * the session flag, user parameters, timer and last input time, and it is released before requests
 * are sent or a timer is stopped.
 */
#include "analytics/backend/SessionQarService.h"

#include "analytics/backend/EventQarService.h"
#include "analytics/backend/QarTime.h"
#include "analytics/backend/QarUtils.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Analytics::Backend {

namespace {

using Engine::Core::Log;

std::chrono::milliseconds PeriodOf(std::int32_t sessionDuration) {
    if (sessionDuration < 1) {
        Log::Warning(fmt::format("[SessionQarService] A session duration of {} s is taken as 1 s", sessionDuration));
        return std::chrono::seconds(1);
    }
    // Widened before the multiplication: 3,000,000 s would be 3,000,000,000 ms, more than 32 bits
    // can hold with a sign.
    return std::chrono::milliseconds(static_cast<std::int64_t>(sessionDuration) * 1000);
}

}  // namespace

SessionQarService::SessionQarService(QarConfigModel configModel, std::shared_ptr<IQarUtils> qarUtils,
                                     std::shared_ptr<RequestQarHelper> requestQarHelper,
                                     std::shared_ptr<EventNumberInSameSessionHelper> eventNumberInSameSessionHelper,
                                     std::optional<std::string> androidId, SessionEnvironment environment)
    : _configModel(configModel),
      _qarUtils(std::move(qarUtils)),
      _requestQarHelper(std::move(requestQarHelper)),
      _eventNumberInSameSessionHelper(std::move(eventNumberInSameSessionHelper)),
      _androidId(std::move(androidId)),
      environment_(std::move(environment)),
      period_(PeriodOf(configModel.SessionDuration)) {}

bool SessionQarService::IsSessionInitiated() {
    std::lock_guard lock(mutex_);
    return isSessionInitiated_;
}

UserParams SessionQarService::GetUserParams() {
    std::lock_guard lock(mutex_);
    return _userParams;
}

bool SessionQarService::HasSessionTimer() {
    std::lock_guard lock(mutex_);
    return _sessionTimer != nullptr;
}

QarSessionModel SessionQarService::Body(bool withDeviceFacts) const {
    QarSessionModel body;
    body.Timestamp = ToUnixMilliseconds(environment_.Workers->Clock()->UtcNow());
    if (withDeviceFacts) {
        body.Metrics = environment_.Metrics;
        body.RuntimePlatform = environment_.RuntimePlatform;
    }
    return body;
}

// The future is dropped without waiting, and the request carries on. The catch covers building the
// URL and body and starting the request; a failed answer shows up only in the queue, if the flag
// asks for that.
void SessionQarService::Post(const std::string& route, const QarSessionModel& body, bool addToRequestQueue) {
    try {
        (void)_requestQarHelper->PostTaskAsync(_qarUtils->GetSessionInputUrl() + route, Json(body), true, addToRequestQueue);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[SessionQarService] Can't send the session's {}: {}", route, error.what()));
    }
}

void SessionQarService::ExecuteBeginSession() {
    (void)_requestQarHelper->ProcessQueue();
    environment_.FirstLaunch->Process();
    {
        std::lock_guard lock(mutex_);
        // Set before the timer starts, so the first tick already sees a running session.
        isSessionInitiated_ = true;
    }
    _eventNumberInSameSessionHelper->RemoveAllEvents();
    QarSessionModel body = Body(true);
    body.AndroidId = _androidId;
    if (!_configModel.EnableManualSessionHandling) InitSessionTimer();
    const std::optional<std::int64_t> storedUid = environment_.UserUid->GetUserUid();
    if (storedUid) {
        std::lock_guard lock(mutex_);
        _userParams.UserUid = storedUid;
    }
    // The network steps block on their answers, so they must not run on the caller's thread. The
    // shared pointer keeps the service alive until they end.
    environment_.Workers->Post([self = shared_from_this(), body, storedUid] { self->BeginNetworkSteps(body, storedUid); });
}

void SessionQarService::BeginNetworkSteps(const QarSessionModel& body, std::optional<std::int64_t> storedUid) {
    // Stays in the path when no lookup address is set or the lookup fails, so the begin is sent
    // either way.
    std::string address = "-";
    if (!environment_.PublicAddressUrl.empty()) {
        const QarResponse lookup = _requestQarHelper->GetTaskAsync(environment_.PublicAddressUrl, false, false).get();
        if (lookup.IsSuccess() && lookup.Data) address = ParsePublicAddress(*lookup.Data);
    }
    std::string url;
    try {
        url = _qarUtils->GetSessionInputUrl() + "/begin/" + EscapePathSegment(address);
    } catch (const std::exception& error) {
        Log::Error(std::string("[SessionQarService] Can't send the session's begin: ") + error.what());
        return;
    }
    const QarResponse answer = _requestQarHelper->PostTaskAsync(url, Json(body), true, true).get();
    // Data is missing after a failure, so the user parameters already held stay in use.
    if (!answer.Data || answer.Data->empty()) return;
    UserParams given;
    try {
        given = ParseUserParams(*answer.Data);
    } catch (const std::exception& error) {
        Log::Exception(error);
        return;
    }
    std::lock_guard lock(mutex_);
    _userParams = given;
    // A uid already stored stays in the store; the answer's serves the rest of this run.
    if (!storedUid && _userParams.UserUid) environment_.UserUid->SaveUserUid(*_userParams.UserUid);
}

void SessionQarService::InitSessionTimer() {
    if (_configModel.EnableManualSessionHandling) return;
    std::shared_ptr<QarPeriodicTimer> replaced;
    {
        std::lock_guard lock(mutex_);
        replaced = std::move(_sessionTimer);
        // A weak pointer, so the timer the service owns does not keep the service alive in turn.
        _sessionTimer = environment_.Workers->StartPeriodicTimer(period_, [weak = weak_from_this()] {
            if (auto self = weak.lock()) self->SessionTimerOnElapsedAsync();
        });
    }
    // Stopped outside the lock, because a tick takes the same mutex and a Stop that waited for it
    // would hang.
    if (replaced) replaced->Stop();
}

void SessionQarService::SessionTimerOnElapsedAsync() {
    (void)_requestQarHelper->ProcessQueue();
    bool end = false;
    bool extend = false;
    {
        std::lock_guard lock(mutex_);
        // Without any input the session counts as idle. With a period of 30 s, input 10 s ago
        // extends the session and input 30 s ago ends it. The monotonic clock keeps changes of the
        // system time out of this.
        const bool idle = !_lastInputTime || environment_.Workers->Clock()->MonotonicNow() - *_lastInputTime >= period_;
        if (isSessionInitiated_ && idle) {
            // Cleared under the lock that made the check, so a later tick cannot end the same
            // session again. The sending waits until the lock is free, since FinishEnd takes it
            // too.
            isSessionInitiated_ = false;
            end = true;
        } else if (isSessionInitiated_ && !_configModel.EnableManualSessionHandling) {
            extend = true;
        }
    }
    if (end) FinishEnd(true);
    else if (extend) ExtendSession();
}

void SessionQarService::ExecuteEndSession(bool disposeTimer) {
    (void)_requestQarHelper->ProcessQueue();
    {
        std::lock_guard lock(mutex_);
        isSessionInitiated_ = false;
    }
    FinishEnd(disposeTimer);
}

// When a tick ends the session, this stops the timer from inside its own callback.
void SessionQarService::FinishEnd(bool disposeTimer) {
    _eventNumberInSameSessionHelper->RemoveAllEvents();
    const QarSessionModel body = Body(true);
    std::shared_ptr<QarPeriodicTimer> dropped;
    if (!_configModel.EnableManualSessionHandling && disposeTimer) {
        std::lock_guard lock(mutex_);
        dropped = std::move(_sessionTimer);
    }
    if (dropped) dropped->Stop();
    Post("/end", body, true);
}

// A failed extend is not queued, while begin and end are.
void SessionQarService::ExtendSession() { Post("/extend", Body(false), false); }

void SessionQarService::UpdateInputTime() {
    bool begin = false;
    {
        std::lock_guard lock(mutex_);
        _lastInputTime = environment_.Workers->Clock()->MonotonicNow();
        // A timer kept by ExecuteEndSession(false) blocks a new begin here. The begin itself runs
        // after the lock is released, because it takes the lock again.
        begin = !isSessionInitiated_ && !_sessionTimer;
    }
    if (begin) ExecuteBeginSession();
}

}  // namespace Analytics::Backend
