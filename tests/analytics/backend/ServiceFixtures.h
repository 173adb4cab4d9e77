#pragma once

#include "analytics/backend/ClientRecords.h"
#include "analytics/backend/EventQarService.h"
#include "analytics/backend/QarWorkers.h"
#include "analytics/backend/SessionQarService.h"
#include "tests/analytics/backend/BackendFixtures.h"

#include "engine/core/PreferenceStore.h"
#include "engine/net/IHttpClient.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace BackendTest {

// A clock the test moves; both of its times start at fixed points.
class ManualQarClock final : public Analytics::Backend::IQarClock {
public:
    [[nodiscard]] std::chrono::system_clock::time_point UtcNow() override {
        std::lock_guard lock(mutex_);
        return utc_;
    }
    [[nodiscard]] std::chrono::steady_clock::time_point MonotonicNow() override {
        std::lock_guard lock(mutex_);
        return monotonic_;
    }
    void Advance(std::chrono::milliseconds step) {
        std::lock_guard lock(mutex_);
        utc_ += step;
        monotonic_ += step;
    }
    // The wall clock jumps; the monotonic one does not.
    void SetUtc(std::chrono::system_clock::time_point utc) {
        std::lock_guard lock(mutex_);
        utc_ = utc;
    }

private:
    std::mutex mutex_;
    std::chrono::system_clock::time_point utc_{std::chrono::milliseconds(1'766'000'000'000)};
    std::chrono::steady_clock::time_point monotonic_{std::chrono::hours(1000)};
};

// Records requests from any thread; the test answers them in the order they were sent.
class FakeQarHttpClient final : public Engine::Net::IHttpClient {
public:
    struct Sent {
        Engine::Net::HttpRequest request;
        Completion completion;
    };

    void Send(Engine::Net::HttpRequest request, Completion completion) override;
    // Waits (with the watchdog) until `count` requests were sent; false when they were not.
    bool WaitForSent(std::size_t count);
    [[nodiscard]] std::size_t SentCount();
    [[nodiscard]] Engine::Net::HttpRequest Request(std::size_t index);
    // Completes request `index`.
    void Answer(std::size_t index, std::int64_t status, std::string body = R"({"result":"Success"})");
    void AnswerNetworkError(std::size_t index);
    // Completes every open request with a success.
    void AnswerAll();

private:
    void Complete(std::size_t index, Engine::Net::HttpResponse response);
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<Sent> sent_;
};

// The session and event services over a real store in a temporary folder, the fake HTTP client,
// the manual clock and a real worker pool.
class ServiceRig {
public:
    explicit ServiceRig(Analytics::Backend::QarConfigModel config = {}, std::string publicAddressUrl = {});
    ~ServiceRig();

    // Moves the clock, hands due ticks to the workers and waits until they are idle.
    void Advance(std::chrono::milliseconds step);
    // Waits until the workers are idle; fails the test when the watchdog runs out.
    void Settle();
    // Request `index` as "METHOD target body".
    [[nodiscard]] std::string Line(std::size_t index);
    [[nodiscard]] Analytics::Backend::Json Body(std::size_t index);

    TestSupport::TempDir folder;
    TestSupport::LogRecorder log;
    Identity identity;
    MainQueue main;
    Analytics::Backend::QarConfigModel config;
    std::shared_ptr<ManualQarClock> clock = std::make_shared<ManualQarClock>();
    std::shared_ptr<Analytics::Backend::QarWorkers> workers;
    std::shared_ptr<FakeQarHttpClient> http = std::make_shared<FakeQarHttpClient>();
    std::unique_ptr<Engine::Core::PreferenceStore> preferences;
    std::shared_ptr<Analytics::Backend::QarDocDb> db;
    std::shared_ptr<Analytics::Backend::RequestQarHelper> helper;
    std::shared_ptr<Analytics::Backend::ViewEventRepository> viewRepo;
    std::shared_ptr<Analytics::Backend::NonViewEventRepository> nonViewRepo;
    std::shared_ptr<Analytics::Backend::EventNumberInSameSessionHelper> numbering;
    std::shared_ptr<Analytics::Backend::FirstLaunchAppHelper> firstLaunch;
    std::shared_ptr<Analytics::Backend::UserUidHelper> userUid;
    std::shared_ptr<Analytics::Backend::SessionQarService> session;
    std::shared_ptr<Analytics::Backend::EventQarService> events;
};

}  // namespace BackendTest
