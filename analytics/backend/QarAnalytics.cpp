/*
 * Runs the backend client as a scene component: it opens the store, builds the services, forwards
 * log messages and player input to them, and winds everything down at quit. Start claims the
 * single running instance, prepares the repositories and calls Init, which wires the services
 * together; only then are the URL, device id and defaults set. Transport answers reach the main
 * thread through a shared dispatch that can be closed. Pausing or losing focus reports the
 * recorded events, and quitting also ends the session and waits a limited time for work in flight.
 * Shutdown runs once, whichever path reaches it first.
 */
#include "analytics/backend/QarAnalytics.h"

#include "analytics/backend/QarUtils.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/rx/MainThreadScheduler.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace Analytics::Backend {

namespace {

using Engine::Core::Log;
using Engine::Core::LogType;

// Claimed in Start and released in Shutdown, both by compare-and-exchange, so a client that never
// held it cannot clear another's claim.
std::atomic<QarAnalytics*> instance_{nullptr};

// Set while this thread runs the crash hook, so a report that logs never reports itself.
thread_local bool inLogCallback = false;

}  // namespace

// Brings transport callbacks onto the main thread while the client lives; afterwards they are
// dropped, so a late answer never reaches a scheduler that is gone.
struct QarAnalytics::MainDispatch {
    // Held during the whole of Post, so once Close returns no thread is still using the scheduler
    // pointer.
    std::mutex mutex;
    Engine::Rx::MainThreadScheduler* scheduler = nullptr;

    void Post(std::function<void()> action) {
        std::lock_guard lock(mutex);
        if (scheduler) scheduler->Post(std::move(action));
    }
    void Close() {
        std::lock_guard lock(mutex);
        scheduler = nullptr;
    }
};

// What the URL builder reads back; filled once at start, before any request.
struct QarAnalytics::Sources {
    // Weak, because the services own the URL helper and the helper's callbacks own this struct;
    // strong pointers would form a cycle and nothing in it would be freed.
    std::weak_ptr<IInitializationQarService> initialization;
    std::weak_ptr<IDeviceIdQarService> device;
    std::weak_ptr<SessionQarService> session;
};

// Auth is read from options before options is moved into options_. Members are initialised in the
// order the class declares them, so Auth has to stay declared ahead of options_.
QarAnalytics::QarAnalytics(QarConfigModel config, QarAnalyticsOptions options)
    : Auth(options.Settings.Auth), Config(config), options_(std::move(options)) {}

QarAnalytics::~QarAnalytics() { Shutdown(false); }

// The copy shares the platform, Android and clock objects that Start may already have filled into
// options_, but none of the running services. If it starts while the original runs, it disables
// itself.
std::shared_ptr<Engine::Core::Component> QarAnalytics::Clone() const {
    auto copy = std::make_shared<QarAnalytics>(Config, options_);
    copy->enabled(enabled());
    return copy;
}

QarAnalytics* QarAnalytics::Instance() noexcept { return instance_.load(); }

// Keeps a failing handler from throwing into the engine's event source. Only std::exception and
// its descendants are caught.
void QarAnalytics::Guarded(const char* what, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        Log::Error(std::string("[QarAnalytics] ") + what + ": " + error.what());
    }
}

// The handlers capture this, so OnDestroy must dispose of them. They may fire before Start has
// run; the null checks on the services further down cover that.
void QarAnalytics::Awake() {
    auto& application = engine().application();
    appSubscriptions_.push_back(application.pauseChanged.Subscribe([this](bool paused) {
        Guarded("Pause", [&] { paused ? HandleAppPauseOrFocus() : SubscribeAppLog(); });
    }));
    appSubscriptions_.push_back(application.focusChanged.Subscribe([this](bool focused) {
        Guarded("Focus", [&] { focused ? SubscribeAppLog() : HandleAppPauseOrFocus(); });
    }));
    appSubscriptions_.push_back(application.quitting.Subscribe([this] { Guarded("Quit", [&] { OnQuit(); }); }));
}

void QarAnalytics::OnEnable() {
    if (!shutDown_) SubscribeAppLog();
}

void QarAnalytics::OnDisable() { UnsubscribeAppLog(); }

void QarAnalytics::Start() {
    QarAnalytics* expected = nullptr;
    // On failure expected receives the current holder, so a client that already holds the place
    // passes and only a different one is turned away.
    if (!instance_.compare_exchange_strong(expected, this) && expected != this) {
        // Two clients would open the store twice and run two session timers.
        Log::Error("[QarAnalytics] Another backend client is running; this one stays disabled");
        // Set before the component is disabled, so that Shutdown, Update and OnEnable do nothing
        // from here on and the other client's claim is left alone.
        shutDown_ = true;
        enabled(false);
        return;
    }
    running_ = true;
    engine().DontDestroyOnLoad(sceneObject());
    // Only gaps are filled: a platform, bridge or clock given in the options, such as a fixed one
    // for tests, is kept.
    if (!options_.Platform)
        options_.Platform = std::make_shared<LinuxPlatformInfo>(engine().application().version(),
                                                                std::string(Engine::Core::ToString(engine().application().systemLanguage())));
    if (!options_.Android) options_.Android = std::make_shared<LinuxAndroidBridge>();
    if (!options_.Clock) options_.Clock = std::make_shared<SystemQarClock>();
    // Has to be known before Init, which passes it to the session service's constructor.
    _androidId = AndroidIdHelper::GetAndroidId(*options_.Android, options_.Settings.LogIdentifiers);

    _db = QarDocDbHelper::BuildDatabase(engine().application().persistentDataPath(), static_cast<int>(DbNumber));
    _db->Open();
    const bool logIds = options_.Settings.LogIdentifiers;
    auto requestRepo = std::make_shared<RequestRepository>(std::make_shared<Dao<RequestEntity>>(_db, EntityType::Requests), logIds);
    auto viewRepo = std::make_shared<ViewEventRepository>(std::make_shared<Dao<EventEntity>>(_db, EntityType::ViewEvents),
                                                          std::make_shared<SegmentDao>(_db, EntityType::ViewEventSegments), logIds);
    auto nonViewRepo = std::make_shared<NonViewEventRepository>(std::make_shared<Dao<EventEntity>>(_db, EntityType::NonViewEvents),
                                                                std::make_shared<SegmentDao>(_db, EntityType::NonViewEventSegments), logIds);
    auto configDao = std::make_shared<Dao<ConfigEntity>>(_db, EntityType::Configs);
    auto sameSession = std::make_shared<EventNumberInSameSessionDao>(_db, EntityType::EventNumberInSameSessions);
    // The repositories are initialised after the database is open and before any service receives
    // them.
    requestRepo->Initialize();
    viewRepo->Initialize();
    nonViewRepo->Initialize();
    Init(requestRepo, viewRepo, nonViewRepo, configDao, std::make_shared<EventNumberInSameSessionHelper>(sameSession));

    // The URL helper reads the server URL and the device id back from these two services, so both
    // are set before SetDefaults passes on the configuration together with the session service.
    initialization_->Begin(Auth.ServerUrl);
    device_->InitDeviceId(std::nullopt);
    initialization_->SetDefaults(Config, _sessions.get());
}

// Builds the services in order of dependence: the URL helper and request helper first, then
// sessions and events, then those that take the event service. The repositories are moved into
// their users, so they must not be used here afterwards.
void QarAnalytics::Init(std::shared_ptr<RequestRepository> requestRepo, std::shared_ptr<ViewEventRepository> viewEventRepo,
                        std::shared_ptr<NonViewEventRepository> nonViewEventRepo, std::shared_ptr<Dao<ConfigEntity>> configDao,
                        std::shared_ptr<EventNumberInSameSessionHelper> eventNumberInSameSessionHelper) {
    auto& application = engine().application();
    const PlatformFacts facts = options_.Platform->Facts();
    dispatch_ = std::make_shared<MainDispatch>();
    dispatch_->scheduler = &engine().scheduler();
    sources_ = std::make_shared<Sources>();
    // These callbacks are created before the services they ask for, and look them up at each call.
    // Until the sources are filled at the end of Init they answer with empty values.
    QarUtilsSources utilsSources{
        [s = sources_] {
            const auto init = s->initialization.lock();
            return init ? init->ServerUrl().value_or("") : std::string();
        },
        [s = sources_] {
            const auto device = s->device.lock();
            return device ? device->DeviceId() : std::nullopt;
        },
        [s = sources_] {
            const auto session = s->session.lock();
            return session ? session->GetUserParams() : UserParams{};
        },
        [unique = application.deviceUniqueIdentifier()] { return unique; }};
    auto qarUtils = std::make_shared<QarUtils>(std::move(utilsSources));
    // A client given in the options takes the place of the default one built from the settings.
    auto http = options_.HttpClient ? options_.HttpClient : std::shared_ptr<Engine::Net::IHttpClient>(MakeQarHttpClient(options_.Settings));
    workers_ = QarWorkers::Create(options_.Clock, options_.WorkerThreads);
    // The callback holds the dispatch and not this, so a transport thread that answers after the
    // client is destroyed still finds a valid, closed dispatch.
    requestQarHelper_ = std::make_shared<RequestQarHelper>(Config, qarUtils, std::move(requestRepo), std::move(http),
                                                           [dispatch = dispatch_](std::function<void()> action) { dispatch->Post(std::move(action)); });
    optionalParameters_ = std::make_shared<OptionalParametersQarService>();
    initialization_ = std::make_shared<InitializationQarService>();
    auto& preferences = engine().preferences();
    // One helper for both the session service and the event service, so they agree on whether this
    // is a first launch.
    auto firstLaunch = std::make_shared<FirstLaunchAppHelper>(preferences);
    _sessions = std::make_shared<SessionQarService>(
        Config, qarUtils, requestQarHelper_, eventNumberInSameSessionHelper, _androidId,
        SessionEnvironment{workers_, std::make_shared<UserUidHelper>(preferences), firstLaunch, QarMetricModel::FromPlatform(facts),
                           facts.PlatformName, options_.Settings.PublicAddressUrl});
    crushReports_ = std::make_shared<CrushReportsQarService>(Config, qarUtils, requestQarHelper_,
                                                             QarExceptionDetailModel::FromPlatform(facts), facts.DeviceModel);
    // Kept under its concrete type because the view service needs EventQarService itself; the
    // rating service takes the same object through the interface.
    auto events = std::make_shared<EventQarService>(Config, requestQarHelper_, std::move(viewEventRepo), std::move(nonViewEventRepo),
                                                    eventNumberInSameSessionHelper, qarUtils, firstLaunch, facts);
    events_ = events;
    device_ = std::make_shared<DeviceIdQarService>(_sessions, events, qarUtils, preferences);
    remoteConfigs_ = std::make_shared<RemoteConfigQarService>(requestQarHelper_, qarUtils, std::move(configDao));
    starRating_ = std::make_shared<StarRatingQarService>(events);
    userDetails_ = std::make_shared<UserDetailsQarService>(requestQarHelper_, qarUtils);
    views_ = std::make_shared<ViewQarService>(events, options_.Clock, facts.EnginePlatform);
    purchases_ = std::make_shared<PurchaseQarService>(qarUtils, requestQarHelper_, facts.AppVersion, facts.PlatformName);
    balance_ = std::make_shared<BalanceQarService>(qarUtils, requestQarHelper_, options_.Clock, facts.AppVersion, facts.PlatformName);
    thirdParty_ = std::make_shared<ThirdPartyIdQarService>(qarUtils, requestQarHelper_);
    _inputObserver = InputObserverResolver::Resolve(engine().input());
    // Comes last, when all three services exist. From here on the URL helper sees real values.
    sources_->initialization = initialization_;
    sources_->device = device_;
    sources_->session = _sessions;
}

void QarAnalytics::ReportAll() {
    if (!events_) return;
    events_->ReportAllRecordedViewEventsAsync(true);
    events_->ReportAllRecordedNonViewEventsAsync(true);
}

UserParams QarAnalytics::GetUserParams() { return _sessions ? _sessions->GetUserParams() : UserParams{}; }

void QarAnalytics::LogCallback(const std::string& condition, const std::string& stackTrace, LogType type) {
    // The guard is per thread, so an error logged by another thread in the meantime is still
    // reported.
    if (!crushReports_ || inLogCallback) return;
    inLogCallback = true;
    // Clears the flag however the function is left; were it to stay set, this thread would never
    // report again.
    struct Reset {
        ~Reset() { inLogCallback = false; }
    } reset;
    try {
        crushReports_->LogCallback(condition, stackTrace, type);
    } catch (...) {
        // A report that cannot be made is lost; logging it here would come straight back.
    }
}

void QarAnalytics::SubscribeAppLog() {
    // Resume and focus may both ask for the hook, and a second one would report each message
    // twice.
    if (_logSubscription) return;
    _logSubscription = Log::AddHook([this](const Engine::Core::LogMessage& message) {
        LogCallback(message.message, message.stackTrace, message.type);
    });
}

void QarAnalytics::UnsubscribeAppLog() {
    if (!_logSubscription) return;
    // The member is cleared before Dispose, so a nested call finds no subscription and returns.
    auto subscription = std::move(_logSubscription);
    _logSubscription = nullptr;
    subscription->Dispose();
}

// Marks the time of the last input in the session for each frame in which the player touches the
// screen.
void QarAnalytics::CheckInputEvent() {
    if (_inputObserver && _inputObserver->HasInput() && _sessions) _sessions->UpdateInputTime();
}

// The hook stays off until resume or focus returns. Events are reported now because the system may
// end a game in the background without a quit.
void QarAnalytics::HandleAppPauseOrFocus() {
    UnsubscribeAppLog();
    if (_sessions && _sessions->IsSessionInitiated()) ReportAll();
}

void QarAnalytics::Update() {
    if (!shutDown_) CheckInputEvent();
}

// Blocks the main thread, so it must itself run the queue that transport answers are posted to;
// otherwise their callbacks would wait for a thread that is waiting for them. Returns false when
// the limit passes with work left.
bool QarAnalytics::DrainInFlight(std::chrono::milliseconds limit) {
    if (!workers_) return true;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        engine().scheduler().DrainMainThreadQueue();
        if (workers_->IsIdle() && requestQarHelper_->InFlight() == 0) {
            // An answer may have been posted between the first drain and the idle check, so the
            // queue is run once more.
            engine().scheduler().DrainMainThreadQueue();
            return true;
        }
        // Tested after the idle check, so even a limit of zero gives one full pass.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // Once the workers are idle the wait no longer slows the loop, so the short sleep keeps it
        // from spinning while requests finish.
        if (workers_->WaitIdle(std::chrono::milliseconds(2)))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // waiting on the HTTP client now
    }
}

void QarAnalytics::OnQuit() {
    if (shutDown_) return;
    // With manual session handling the game ends sessions itself, so neither step is taken here.
    // Events are reported before the session end, so they go ahead of it.
    if (_sessions && _sessions->IsSessionInitiated() && !Config.EnableManualSessionHandling) {
        ReportAll();
        _sessions->ExecuteEndSession(true);
    }
    Shutdown(true);
}

// Draining is asked for only at quit; the destructor and OnDestroy pass false and do not wait. The
// flag makes every later call return at once.
void QarAnalytics::Shutdown(bool drain) {
    if (shutDown_) return;
    shutDown_ = true;
    UnsubscribeAppLog();
    if (workers_) {
        if (drain && !DrainInFlight(options_.QuitDrainLimit))
            Log::Warning("[QarAnalytics] Work still in flight at quit is given up");
        // Requests are stopped first, then the workers, then the dispatch; the database closes
        // after them, since work still running could use it.
        requestQarHelper_->Shutdown();
        workers_->Shutdown();
    }
    if (dispatch_) dispatch_->Close();
    if (_db) _db->Close();
    QarAnalytics* self = this;
    instance_.compare_exchange_strong(self, nullptr);
    running_ = false;
}

// After a normal quit Shutdown has already run and returns at once; only the application
// subscriptions are left to dispose of.
void QarAnalytics::OnDestroy() {
    Shutdown(false);
    for (const auto& subscription : appSubscriptions_) subscription->Dispose();
    appSubscriptions_.clear();
}

}  // namespace Analytics::Backend
