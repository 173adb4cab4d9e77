#pragma once

#include "analytics/backend/AppQarServices.h"
#include "analytics/backend/CrushReportsQarService.h"
#include "analytics/backend/EventQarService.h"
#include "analytics/backend/IQarServices.h"
#include "analytics/backend/InputObserver.h"
#include "analytics/backend/PlatformInfo.h"
#include "analytics/backend/QarClientSettings.h"
#include "analytics/backend/QarServiceSet.h"
#include "analytics/backend/QarWorkers.h"
#include "analytics/backend/SessionQarService.h"

#include "engine/core/Component.h"
#include "engine/net/IHttpClient.h"
#include "engine/rx/Disposable.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Analytics::Backend {

// What the client is built from besides its authored settings; each null member takes the
// desktop's own (the Linux facts, no Android bridge, the libcurl client, the system clock).
struct QarAnalyticsOptions {
    QarClientSettings Settings;
    std::shared_ptr<IPlatformInfo> Platform;
    std::shared_ptr<IAndroidBridge> Android;
    std::shared_ptr<Engine::Net::IHttpClient> HttpClient;
    std::shared_ptr<IQarClock> Clock;
    int WorkerThreads = 4;
    // How long quitting waits for work in flight before it lets go of it.
    std::chrono::milliseconds QuitDrainLimit{2000};
};

// The front of the backend analytics client: an engine component that survives scene loads and
// owns the store, the transport, the worker pool and the services. At start it opens the store,
// builds everything and lets the first session begin; every frame it tells the session about
// touches; it turns error log messages into crash reports; when the app is paused or loses focus
// it reports the recorded events; at quit it reports them, ends the session, drains the work in
// flight (within QuitDrainLimit, running the main-thread queue meanwhile), abandons what is left
// (a queued kind of request then goes on the offline queue for the next run), then closes the store.
// Calls after that fail cleanly: requests complete as network errors, the closed store refuses
// and logs. Only one client runs in a process: a second one logs and disables itself.
class QarAnalytics final : public Engine::Core::Behaviour, public QarServiceSet {
public:
    static constexpr std::int64_t DbNumber = 4;

    QarAnalytics(QarConfigModel config, QarAnalyticsOptions options = {});
    ~QarAnalytics() override;
    [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override;

    // The client that started last and still runs; null when none does.
    [[nodiscard]] static QarAnalytics* Instance() noexcept;

    // Every recorded view event, then every other one; a report that gets no answer is queued.
    void ReportAll() override;

    [[nodiscard]] UserParams GetUserParams();
    void LogCallback(const std::string& condition, const std::string& stackTrace, Engine::Core::LogType type);
    void SubscribeAppLog();
    void UnsubscribeAppLog();
    [[nodiscard]] bool IsLogSubscribed() const noexcept { return static_cast<bool>(_logSubscription); }
    void CheckInputEvent();
    void HandleAppPauseOrFocus();

    // Runs the main-thread queue until no work is waiting, running or in flight, or until `limit`
    // has passed; true when everything settled. Main thread.
    bool DrainInFlight(std::chrono::milliseconds limit);
    [[nodiscard]] SessionQarService* Sessions() const noexcept { return _sessions.get(); }
    [[nodiscard]] QarWorkers* Workers() const noexcept { return workers_.get(); }
    [[nodiscard]] RequestQarHelper* Transport() const noexcept { return requestQarHelper_.get(); }
    [[nodiscard]] bool IsRunning() const noexcept { return running_; }

    const QarAuthModel Auth;
    const QarConfigModel Config;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct MainDispatch;
    struct Sources;

    void Init(std::shared_ptr<RequestRepository> requestRepo, std::shared_ptr<ViewEventRepository> viewEventRepo,
              std::shared_ptr<NonViewEventRepository> nonViewEventRepo, std::shared_ptr<Dao<ConfigEntity>> configDao,
              std::shared_ptr<EventNumberInSameSessionHelper> eventNumberInSameSessionHelper);
    void OnQuit();
    void Shutdown(bool drain);
    // Runs a lifecycle handler; what it throws is logged, never handed to the engine's callback.
    void Guarded(const char* what, const std::function<void()>& handler);

    QarAnalyticsOptions options_;
    std::shared_ptr<MainDispatch> dispatch_;
    std::shared_ptr<Sources> sources_;
    std::shared_ptr<QarDocDb> _db;
    std::shared_ptr<QarWorkers> workers_;
    std::shared_ptr<RequestQarHelper> requestQarHelper_;
    std::shared_ptr<SessionQarService> _sessions;
    std::unique_ptr<IInputObserver> _inputObserver;
    std::optional<std::string> _androidId;
    Engine::Rx::DisposablePtr _logSubscription;
    std::vector<Engine::Rx::DisposablePtr> appSubscriptions_;
    bool running_ = false;
    bool shutDown_ = false;
};

}  // namespace Analytics::Backend
