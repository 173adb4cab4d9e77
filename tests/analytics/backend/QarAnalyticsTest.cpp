/*
 * Runs the whole client inside a test engine against a real loopback server and checks its life
 * from launch to quit. ClientGame owns the server, the engine harness and a manual clock; a test
 * launches the client, moves time or input, and lets the work in flight settle before it reads the
 * server's arrivals. Settling matters because requests run in the background. Data folder and
 * server database survive a restart of the engine, so tests can follow queued requests from one
 * run into the next.
 */
#include "tests/analytics/backend/ServiceFixtures.h"

#include "analytics/backend/QarAnalytics.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

using namespace Analytics::Backend;
using namespace BackendTest;
using namespace std::chrono_literals;
using Engine::Core::LogType;

// The game's engine with the client on one object, against the loopback server.
class ClientGame {
public:
    // The server must be running before Launch, which takes its URL from it.
    explicit ClientGame(QarConfigModel config = {}) : config_(config) {
        Server::BackendServerSettings settings;
        settings.Port = 0;
        settings.Database = serverFolder.path() / "arrivals.db";
        settings.RemoteConfig = Json::parse(R"({"theme":2})");
        server = std::make_unique<Server::AnalyticsBackendServer>(settings);
        server->Start();
    }
    // The engine quits first so that whatever the client still sends on quitting can reach the
    // server.
    ~ClientGame() {
        harness.engine().Quit();
        server->Stop();
    }

    // Adds the client to a new object, steps one frame so that it starts, and waits for the
    // requests of the start. It can be called again after a restart of the harness and then
    // replaces the client pointer; the clock carries on from where it stood.
    QarAnalytics& Launch() {
        QarAnalyticsOptions options;
        options.Settings.Auth.ServerUrl = server->Url();
        // No slash is added because the server's URL already ends in one.
        options.Settings.PublicAddressUrl = server->Url() + "ip";
        options.Settings.ConnectTimeout = 1000ms;
        options.Settings.TotalTimeout = 3000ms;
        options.Platform = std::make_shared<FixedPlatformInfo>();
        options.Clock = clock;
        // Copied into the options here, so a test that wants another limit has to set drainLimit
        // before Launch.
        options.QuitDrainLimit = drainLimit;
        client = &harness.engine().CreateObject("QarAnalytics").AddComponent<QarAnalytics>(config_, options);
        harness.StepFrames(1);
        Settle();
        return *client;
    }
    // Waits until no request is in flight, and records a test failure if that takes longer than
    // Watchdog.
    void Settle() { ASSERT_TRUE(client->DrainInFlight(Watchdog)) << "the client did not settle"; }
    // Moves the client's clock and lets its timer tick.
    void Advance(std::chrono::milliseconds step) {
        // The clock moves first, since the timer check compares against it; checking by hand makes
        // a due timer run without real waiting.
        clock->Advance(step);
        client->Workers()->CheckTimers();
        Settle();
    }
    // The button is down for exactly one frame and released afterwards, so the next Touch is a new
    // press.
    void Touch() {
        harness.engine().input().SetMouseButton(0, true);
        harness.StepFrames(1);
        harness.engine().input().SetMouseButton(0, false);
        Settle();
    }
    // The server stops answering, on the same port.
    void ServerDown() { server->Stop(); }
    // The port is read from the stopped server before that object is replaced, because the client
    // keeps using the URL it was launched with. The same database keeps earlier arrivals
    // countable. No remote configuration is set this time.
    void ServerUp() {
        Server::BackendServerSettings settings;
        settings.Port = server->Port();
        settings.Database = serverFolder.path() / "arrivals.db";
        server = std::make_unique<Server::AnalyticsBackendServer>(settings);
        server->Start();
    }
    // Quits this run and starts the next one over the same data folder.
    QarAnalytics& Relaunch() {
        harness.engine().Quit();
        harness.Restart();
        return Launch();
    }
    [[nodiscard]] std::vector<std::string> Routes() {
        std::vector<std::string> routes;
        for (const auto& arrival : server->Arrivals()) routes.push_back(arrival.Route);
        return routes;
    }

    // Declared first and so destroyed last, after the server whose database lies in it.
    TestSupport::TempDir serverFolder;
    TestSupport::EngineHarness harness;
    std::shared_ptr<ManualQarClock> clock = std::make_shared<ManualQarClock>();
    std::unique_ptr<Server::AnalyticsBackendServer> server;
    // Not owned: the component belongs to the engine, and the pointer is valid only after Launch.
    QarAnalytics* client = nullptr;
    std::chrono::milliseconds drainLimit{2000};

private:
    QarConfigModel config_;
};

// The duration is in seconds: tests that pass 60 advance the clock by 60s to reach the idle limit.
QarConfigModel Automatic(std::int32_t duration = 60) {
    QarConfigModel config;
    config.SessionDuration = duration;
    return config;
}

TEST(QarAnalytics, AFreshInstallBeginsEndsWhenIdleAndATouchBeginsAgain) {
    ClientGame game(Automatic(60));
    QarAnalytics& client = game.Launch();
    EXPECT_EQ(QarAnalytics::Instance(), &client);
    const auto begins = game.server->Arrivals("sessions/begin");
    ASSERT_EQ(begins.size(), 1u);
    const std::string device = game.harness.engine().application().deviceUniqueIdentifier();
    EXPECT_EQ(begins[0].DeviceId, device);
    EXPECT_EQ(begins[0].Argument, "127.0.0.1") << "the public address from the lookup";
    const Json body = Json::parse(begins[0].Body);
    EXPECT_FALSE(body.contains("aid")) << "no Android id off Android";
    EXPECT_EQ(body.at("rp"), "Android");
    auto& preferences = game.harness.engine().preferences();
    EXPECT_EQ(preferences.GetString("DeviceID"), device);
    EXPECT_EQ(preferences.GetInt("QarAnalytics.FirstAppLaunch"), 1);
    // The uid is stored as text and must name the same number as the client's parameters in
    // memory.
    const auto uid = preferences.GetString("QarAnalytics.UserUid");
    EXPECT_FALSE(uid.empty());
    EXPECT_EQ(client.GetUserParams().UserUid, std::stoll(uid));

    // The clock has now moved by the full session duration without a touch, so the tick ends the
    // session and its timer goes with it.
    game.Advance(60s);  // no touch since the start
    ASSERT_EQ(game.server->Arrivals("sessions/end").size(), 1u);
    EXPECT_EQ(game.server->Arrivals("sessions/end")[0].UserUid, uid) << "the answer's uid reaches the path parameters";
    EXPECT_FALSE(client.Sessions()->IsSessionInitiated());
    EXPECT_EQ(client.Workers()->ActiveTimers(), 0u);

    game.Touch();
    EXPECT_EQ(game.server->Arrivals("sessions/begin").size(), 2u);
    // The second session of the same run already counts as not the first launch.
    EXPECT_EQ(preferences.GetInt("QarAnalytics.FirstAppLaunch"), 0);
    game.Touch();
    EXPECT_EQ(game.server->Arrivals("sessions/begin").size(), 2u) << "a touch in a session only refreshes its time";
    // After the touch at 30 s the next tick comes 60 s into the session but only 30 s after the
    // last touch. That is below the limit of 60, so the session is extended rather than ended.
    game.Advance(30s);
    game.Touch();
    game.Advance(30s);
    EXPECT_EQ(game.server->Arrivals("sessions/extend").size(), 1u);
}

// Events the last run recorded and could not report, left in the store.
void SeedRecordedEvents(const std::filesystem::path& dataPath, const std::vector<std::string>& keys) {
    // Uses the client's own folder and database number so that the launch finds these events. Call
    // this before Launch; the store is closed again at the end, before the client opens it.
    auto db = QarDocDbHelper::BuildDatabase(dataPath, static_cast<int>(QarAnalytics::DbNumber));
    db->Open();
    NonViewEventRepository repo(std::make_shared<Dao<EventEntity>>(db, EntityType::NonViewEvents),
                                std::make_shared<SegmentDao>(db, EntityType::NonViewEventSegments));
    // Initialize comes before the first Enqueue, as it does before the reads of a request
    // repository further down.
    repo.Initialize();
    for (const auto& key : keys) repo.Enqueue(std::make_shared<QarEventModel>(key, std::nullopt, 1, std::nullopt, std::nullopt, "1.0", "Android"));
    db->Close();
}

TEST(QarAnalytics, PauseAndFocusReportsWhileTheServerIsDownAreQueuedAndDeliveredLater) {
    ClientGame game(Automatic(60));
    SeedRecordedEvents(game.harness.dataPath(), {"a", "b"});
    QarAnalytics& client = game.Launch();
    EXPECT_TRUE(client.IsLogSubscribed());
    EXPECT_TRUE(game.server->Arrivals("events").empty()) << "nothing reports before a pause";
    game.ServerDown();
    auto& engine = game.harness.engine();
    // The pause reports the two seeded events and detaches the log hook. With the server down that
    // report ends up in the queue.
    engine.SetApplicationPaused(true);
    EXPECT_FALSE(client.IsLogSubscribed());
    engine.SetApplicationFocus(false);  // the second report finds nothing left
    game.Settle();
    ASSERT_EQ(client.Transport()->QueuedRequests().size(), 1u) << "the report that got no answer is queued, not lost";
    engine.SetApplicationPaused(false);
    engine.SetApplicationFocus(true);
    EXPECT_TRUE(client.IsLogSubscribed()) << "attached once for both";

    game.ServerUp();
    game.Advance(60s);  // the tick replays the queue, then ends the idle session
    const auto events = game.server->Arrivals("events");
    ASSERT_EQ(events.size(), 1u);
    // Both events arrive in one request, just as they were reported, and not as one request each.
    EXPECT_EQ(Json::parse(events[0].Body).size(), 2u);
    EXPECT_EQ(game.server->Arrivals("sessions/end").size(), 1u);
    EXPECT_TRUE(client.Transport()->QueuedRequests().empty());
}

TEST(QarAnalytics, LosingFocusWithoutASessionOnlyDetachesTheLogHook) {
    QarConfigModel config = Automatic(60);
    // With manual handling the launch begins no session, so the focus loss has nothing to report
    // under. The seeded event stays unsent, and the server sees no request at all, not even from
    // the start.
    config.EnableManualSessionHandling = true;
    ClientGame game(config);
    SeedRecordedEvents(game.harness.dataPath(), {"a"});
    QarAnalytics& client = game.Launch();
    game.harness.engine().SetApplicationFocus(false);
    game.Settle();
    EXPECT_FALSE(client.IsLogSubscribed());
    EXPECT_TRUE(game.server->Arrivals().empty());
}

TEST(QarAnalytics, AnOfflineBeginIsCarriedAcrossARestart) {
    ClientGame game(Automatic(60));
    game.ServerDown();
    game.Launch();
    ASSERT_EQ(game.client->Transport()->QueuedRequests().size(), 1u) << "the begin";
    game.harness.engine().Quit();  // still down: the end is queued too
    // The server has to be back before the next launch, whose start delivers the stored requests.
    game.ServerUp();
    game.harness.Restart();
    game.Launch();
    const auto routes = game.Routes();
    EXPECT_EQ(std::count(routes.begin(), routes.end(), "sessions/begin"), 2) << "the stored begin and this run's";
    // The session of the current run is still open, so the only end is the stored one.
    EXPECT_EQ(std::count(routes.begin(), routes.end(), "sessions/end"), 1) << "the last run's end";
}

TEST(QarAnalytics, QuitReportsEndsDrainsTheWorkInFlightAndClosesTheStore) {
    ClientGame game(Automatic(60));
    QarAnalytics& client = game.Launch();
    // Both answers are held back for 300 ms, well inside the drain limit of 2000 ms, so Quit has
    // to wait for them instead of giving up.
    game.server->Script("sessions/end", {200, "{}", "application/json", 300ms});
    game.server->Script("events", {200, "{}", "application/json", 300ms});
    client.Events()->ReportCustomEventAsync(std::string("late"), std::nullopt, 1, std::nullopt, std::nullopt);
    game.harness.engine().Quit();
    EXPECT_EQ(game.server->Arrivals("sessions/end").size(), 1u);
    EXPECT_EQ(game.server->Arrivals("events").size(), 1u);
    // Read right after Quit without settling: nothing may be in flight once it has returned.
    EXPECT_EQ(client.Transport()->InFlight(), 0u);
    EXPECT_EQ(QarAnalytics::Instance(), nullptr);
    // Calls after quit fail cleanly.
    client.Events()->RecordEventAsync(std::optional<std::string>("after"), true);
    client.Sessions()->ExecuteBeginSession();
    client.UserDetails()->SaveAsync();
    // The component outlives the quit, but its store is closed, so the late calls end in a logged
    // error instead of an exception.
    EXPECT_TRUE(game.harness.log().Contains(LogType::Error, "[Dao]"));
}

TEST(QarAnalytics, AnEndStillUnansweredAtTheDrainLimitIsQueuedForTheNextRun) {
    ClientGame game(Automatic(60));
    // The limit of 100 ms is far below the 10,000 ms the server takes to answer the end, so the
    // drain runs out first.
    game.drainLimit = 100ms;
    game.Launch();
    game.server->Script("sessions/end", {200, "{}", "application/json", 10'000ms});
    game.harness.engine().Quit();
    EXPECT_TRUE(game.harness.log().Contains(LogType::Warning, "given up"));
    // Reads the client's store directly, which works because the quit has closed it.
    auto db = QarDocDbHelper::BuildDatabase(game.harness.dataPath(), static_cast<int>(QarAnalytics::DbNumber));
    db->Open();
    RequestRepository requests(std::make_shared<Dao<RequestEntity>>(db, EntityType::Requests));
    requests.Initialize();
    // The begin was answered during the launch, so the end is the only request left.
    ASSERT_EQ(requests.Count(), 1u);
    EXPECT_NE(requests.Models.front()->RequestUrl.find("sessions/end"), std::string::npos);
    db->Close();
}

TEST(QarAnalytics, ManualSessionsQuitWithoutReportOrEnd) {
    QarConfigModel config = Automatic(60);
    config.EnableManualSessionHandling = true;
    ClientGame game(config);
    QarAnalytics& client = game.Launch();
    EXPECT_TRUE(game.server->Arrivals("sessions/begin").empty()) << "no session at start";
    // In manual mode a touch still begins a session, but no timer is started to extend or end it,
    // and quitting leaves it without an end.
    game.Touch();
    EXPECT_EQ(game.server->Arrivals("sessions/begin").size(), 1u);
    EXPECT_EQ(client.Workers()->ActiveTimers(), 0u);
    game.harness.engine().Quit();
    EXPECT_TRUE(game.server->Arrivals("sessions/end").empty());
}

TEST(QarAnalytics, ASecondClientDisablesItself) {
    ClientGame game(Automatic(60));
    QarAnalytics& first = game.Launch();
    QarAnalyticsOptions options;
    options.Settings.Auth.ServerUrl = game.server->Url();
    // Platform and clock are left unset, as this client gives up during its start, before it has
    // built any services.
    auto& second = game.harness.engine().CreateObject("Again").AddComponent<QarAnalytics>(Automatic(60), options);
    game.harness.StepFrames(1);
    EXPECT_FALSE(second.enabled());
    EXPECT_FALSE(second.IsRunning());
    EXPECT_EQ(second.Events(), nullptr);
    EXPECT_EQ(QarAnalytics::Instance(), &first);
    EXPECT_TRUE(game.harness.log().Contains(LogType::Error, "Another backend client is running"));
    // Still the one begin of the first client.
    EXPECT_EQ(game.server->Arrivals("sessions/begin").size(), 1u);
}

TEST(QarAnalytics, ErrorsLoggedOnTheMainThreadOrByWorkersBecomeCrashReports) {
    ClientGame game(Automatic(60));
    game.Launch();
    // Logged first to show that it is filtered out: three lines are logged, two reports arrive.
    Engine::Core::Log::Warning("only a warning");
    Engine::Core::Log::Error("main failed");
    std::thread worker([] { Engine::Core::Log::Error("worker failed"); });
    // Joined before the frame is stepped, so the worker's line is certain to be waiting when the
    // frame dispatches it.
    worker.join();
    game.harness.StepFrames(1);  // the frame's dispatch hands the worker's line to the hook
    game.Settle();
    const auto crashes = game.server->Arrivals("crashes");
    // The main thread's line is reported ahead of the worker's, which waits for the frame; the
    // checks below rely on that order.
    ASSERT_EQ(crashes.size(), 2u);
    EXPECT_EQ(Json::parse(Json::parse(crashes[0].Body).at("crash").get<std::string>()).at("_name"), "main failed");
    EXPECT_EQ(Json::parse(Json::parse(crashes[1].Body).at("crash").get<std::string>()).at("_name"), "worker failed");
}

TEST(QarAnalytics, AnEmptyServerUrlStopsTheStartWithServicesButNoSession) {
    TestSupport::EngineHarness harness;
    // The server URL is left unset, which makes the start log an exception and stop.
    QarAnalyticsOptions options;
    options.Platform = std::make_shared<FixedPlatformInfo>();
    auto& client = harness.engine().CreateObject("QarAnalytics").AddComponent<QarAnalytics>(Automatic(60), options);
    harness.StepFrames(1);
    EXPECT_TRUE(harness.log().Contains(LogType::Exception, "Server URL is required."));
    // The stop comes after the services are built but before the device id is set and a session
    // begins, so callers get usable objects and no null pointer.
    ASSERT_NE(client.Events(), nullptr);
    EXPECT_FALSE(client.Sessions()->IsSessionInitiated());
    EXPECT_EQ(client.Device()->DeviceId(), std::nullopt);
    harness.engine().Quit();
}

}  // namespace

namespace {

TEST(QarAnalytics, QuittingBeforeTheStartDoesNothing) {
    TestSupport::EngineHarness harness;
    auto& client = harness.engine().CreateObject("QarAnalytics").AddComponent<Analytics::Backend::QarAnalytics>(Analytics::Backend::QarConfigModel{});
    // No frame has been stepped, so the start has not run and there is nothing to end, drain or
    // close.
    harness.engine().Quit();
    EXPECT_EQ(client.Sessions(), nullptr);
    EXPECT_EQ(Analytics::Backend::QarAnalytics::Instance(), nullptr);
    // The store file is created by the start, not by adding the component.
    EXPECT_FALSE(std::filesystem::exists(harness.dataPath() / "qar-4.db"));
}

TEST(UserUidHelper, ZeroIsAUid) {
    Engine::Core::PreferenceStore preferences;
    Analytics::Backend::UserUidHelper helper(preferences);
    EXPECT_EQ(helper.GetUserUid(), std::nullopt);
    // Zero is saved as the text "0", which keeps it apart from a uid that was never saved.
    helper.SaveUserUid(0);
    EXPECT_EQ(preferences.GetString("QarAnalytics.UserUid"), "0");
    EXPECT_EQ(helper.GetUserUid(), 0);
    // The smallest 64-bit value must still be read correctly. The text set further down is one
    // above the largest, 9223372036854775807, and gives no uid instead of an exception or a
    // clamped number.
    preferences.SetString("QarAnalytics.UserUid", "-9223372036854775808");
    EXPECT_EQ(helper.GetUserUid(), INT64_MIN);
    preferences.SetString("QarAnalytics.UserUid", "9223372036854775808");
    EXPECT_EQ(helper.GetUserUid(), std::nullopt) << "out of range counts as absent";
}

}  // namespace
