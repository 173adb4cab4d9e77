#pragma once

#include "analytics/backend/ClientRecords.h"
#include "analytics/backend/IQarUtils.h"
#include "analytics/backend/QarModels.h"
#include "analytics/backend/QarWorkers.h"
#include "analytics/backend/RequestQarHelper.h"
#include "analytics/backend/UserParams.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Analytics::Backend {

class EventNumberInSameSessionHelper;

// What the session service needs besides its collaborators.
struct SessionEnvironment {
    std::shared_ptr<QarWorkers> Workers;
    std::shared_ptr<UserUidHelper> UserUid;
    std::shared_ptr<FirstLaunchAppHelper> FirstLaunch;
    QarMetricModel Metrics;
    // The engine's name of the run-time platform ("Android", "LinuxPlayer").
    std::string RuntimePlatform;
    // The public-address lookup; empty: no lookup, the begin names the address "-".
    std::string PublicAddressUrl;
};

// The backend's play session: begun at start or by a touch, kept alive by the session timer
// while the screen is touched, ended by a tick after SessionDuration seconds without a touch or
// at quit.
//
// Threads. Reached from the main thread (start, touches, quit, device-id changes) and from the
// pool's workers (timer ticks, the begin's network steps). One session lock guards the running
// flag, the timer, the last touch time and the user parameters; it is never held while the queue
// is replayed or a request is started or awaited. Starting a request only hands it to the HTTP
// client, so begin, end and extend never block their caller; the begin's lookup and answer are
// awaited on a worker. A tick decides and clears the running flag in one hold of the lock, so of
// two ticks at most one ends the session.
//
// Time. The last touch is taken on the monotonic clock and never leaves the process; a service
// never touched counts as idle for ever. Bodies carry the UTC time.
class SessionQarService : public std::enable_shared_from_this<SessionQarService> {
public:
    SessionQarService(QarConfigModel configModel, std::shared_ptr<IQarUtils> qarUtils,
                      std::shared_ptr<RequestQarHelper> requestQarHelper,
                      std::shared_ptr<EventNumberInSameSessionHelper> eventNumberInSameSessionHelper,
                      std::optional<std::string> androidId, SessionEnvironment environment);
    SessionQarService(const SessionQarService&) = delete;  // owns the session lock
    SessionQarService& operator=(const SessionQarService&) = delete;

    [[nodiscard]] bool IsSessionInitiated();
    [[nodiscard]] UserParams GetUserParams();
    [[nodiscard]] bool HasSessionTimer();

    void ExecuteBeginSession();
    void ExecuteEndSession(bool disposeTimer);
    void ExtendSession();
    void UpdateInputTime();

    // The timer's period: SessionDuration seconds, at least 1 s.
    [[nodiscard]] std::chrono::milliseconds SessionPeriod() const noexcept { return period_; }

private:
    void InitSessionTimer();
    void SessionTimerOnElapsedAsync();
    // The end's steps after the running flag is cleared.
    void FinishEnd(bool disposeTimer);
    void BeginNetworkSteps(const QarSessionModel& body, std::optional<std::int64_t> storedUid);
    [[nodiscard]] QarSessionModel Body(bool withDeviceFacts) const;
    void Post(const std::string& route, const QarSessionModel& body, bool addToRequestQueue);

    std::mutex mutex_;  // the session lock
    std::shared_ptr<QarPeriodicTimer> _sessionTimer;
    bool isSessionInitiated_ = false;
    std::optional<std::chrono::steady_clock::time_point> _lastInputTime;
    UserParams _userParams;

    const QarConfigModel _configModel;
    const std::shared_ptr<IQarUtils> _qarUtils;
    const std::shared_ptr<RequestQarHelper> _requestQarHelper;
    const std::shared_ptr<EventNumberInSameSessionHelper> _eventNumberInSameSessionHelper;
    const std::optional<std::string> _androidId;
    const SessionEnvironment environment_;
    const std::chrono::milliseconds period_;
};

}  // namespace Analytics::Backend
