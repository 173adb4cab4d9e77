#pragma once

#include "analytics/backend/PlatformInfo.h"
#include "analytics/backend/QarClientSettings.h"
#include "analytics/backend/QarUtils.h"
#include "analytics/backend/Repositories.h"
#include "analytics/backend/RequestQarHelper.h"
#include "analytics/backend/server/AnalyticsBackendServer.h"
#include "tests/support/EngineHarness.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace BackendTest {

using namespace std::chrono_literals;

// Every wait of these tests is bounded, so a hang fails instead of stalling the run.
inline constexpr auto Watchdog = 20s;

// The same facts on every machine, for bodies compared as exact JSON.
class FixedPlatformInfo final : public Analytics::Backend::IPlatformInfo {
public:
    [[nodiscard]] Analytics::Backend::PlatformFacts Facts() override {
        return {"Android", "android", "Android OS 13 / API-33", "Pixel 7", "Kim's phone", "1080 x 2400 @ 90Hz", "420",
                "ARM64 FP ASIMD AES", "OpenGL ES 3.2", "7812", "0.8", "Portrait", true, "English", "1.0"};
    }
};

// The main thread's queue as the game has it: callbacks posted from any thread, run by the
// test's own thread when it asks.
class MainQueue {
public:
    void Post(std::function<void()> action) {
        {
            std::lock_guard lock(mutex_);
            actions_.push_back(std::move(action));
        }
        cv_.notify_all();
    }
    [[nodiscard]] Analytics::Backend::RequestQarHelper::Dispatch Dispatch() {
        return [this](std::function<void()> action) { Post(std::move(action)); };
    }
    // Runs posted actions until `done` holds; false when the watchdog ran out first.
    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + Watchdog;
        std::unique_lock lock(mutex_);
        while (!done()) {
            if (!cv_.wait_until(lock, deadline, [this] { return !actions_.empty(); })) return done();
            auto action = std::move(actions_.front());
            actions_.pop_front();
            lock.unlock();
            action();
            lock.lock();
        }
        return true;
    }
    [[nodiscard]] std::size_t Pending() {
        std::lock_guard lock(mutex_);
        return actions_.size();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> actions_;
};

// A loopback port that was free a moment ago: bound, never listened on, closed again.
[[nodiscard]] int DeadPort();

// Accepts every connection on a loopback port and closes it at once, answering nothing.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    [[nodiscard]] int Port() const noexcept { return port_; }
    [[nodiscard]] int Accepted() const noexcept { return accepted_.load(); }

private:
    int socket_ = -1;
    int port_ = 0;
    std::atomic<int> accepted_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// What the path parameters are read from; the test changes them between requests.
struct Identity {
    std::mutex mutex;
    std::string serverUrl;
    std::optional<std::string> deviceId = "D";
    Analytics::Backend::UserParams user;

    [[nodiscard]] Analytics::Backend::QarUtilsSources Sources();
    void SetServerUrl(std::string url);
    void SetUser(Analytics::Backend::UserParams value);
};

// The client's transport over a real store in a temporary folder, talking to a real server
// on 127.0.0.1 (started on a free port) with short time-outs. Restart builds the store and
// the transport again over the same folder, as the next run of the game would.
class ClientFixture {
public:
    explicit ClientFixture(int storedRequestLimit = 1000, std::chrono::milliseconds totalTimeout = 2000ms);
    ~ClientFixture();

    void StartServer();
    void StopServer();
    // The server URL becomes one where nobody listens (or the given port).
    void PointAt(int port);
    void Restart(int storedRequestLimit);

    [[nodiscard]] std::string Endpoint(const std::string& word);
    [[nodiscard]] std::vector<Analytics::Backend::QarRequestModel> Queued() { return helper->QueuedRequests(); }
    // Waits for the replay with the watchdog; false when it did not end in time.
    bool Replay();
    // Calls the callback path and waits on the main queue for its callback.
    Analytics::Backend::QarResponse Call(const std::function<void(Analytics::Backend::RequestQarHelper::ResponseCallback)>& start);

    TestSupport::TempDir folder;
    TestSupport::LogRecorder log;
    Identity identity;
    MainQueue main;
    Analytics::Backend::QarClientSettings settings;
    std::unique_ptr<Analytics::Backend::Server::AnalyticsBackendServer> server;
    std::shared_ptr<Analytics::Backend::QarDocDb> db;
    std::shared_ptr<Analytics::Backend::RequestRepository> repo;
    std::shared_ptr<Analytics::Backend::RequestQarHelper> helper;
    std::shared_ptr<Engine::Net::HttpClient> client;
    int serverPort = 0;

private:
    void BuildClient(int storedRequestLimit);
    void DropClient();
};

}  // namespace BackendTest
