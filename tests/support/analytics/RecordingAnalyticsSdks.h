/*
 * Records what is sent to three analytics services and lets the test decide when their
 * asynchronous starts finish. The Firebase and AppsFlyer fakes lock around their journals and hand
 * out copies, so a test can read while other threads log. A continuation given to Firebase's check
 * or Facebook's Init is only stored: CompleteOnWorker runs the first on another thread, FinishInit
 * the second on the caller's. The Facebook fake keeps plain public members with no lock.
 */
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "analytics/sdk/IAppsFlyerSdk.h"
#include "analytics/sdk/IFacebookSdk.h"
#include "analytics/sdk/IFirebaseAnalyticsSdk.h"

// Recording fakes of the outside analytics, attribution and social services. Calls may come from
// any thread; each keeps them in order under its own lock.
namespace AnalyticsSupport {

// Equality tells a name-only call, stored as nullopt, from a call with an empty vector of
// parameters.
struct FirebaseCall {
    std::string name;
    std::optional<std::vector<Analytics::FirebaseParameter>> parameters;  // empty for the name-only call
    friend bool operator==(const FirebaseCall&, const FirebaseCall&) = default;
};

class RecordingFirebaseSdk final : public Analytics::IFirebaseAnalyticsSdk {
public:
    void LogEvent(const std::string& name) override {
        const std::scoped_lock guard(lock_);
        calls_.push_back({name, std::nullopt});
    }
    void LogEvent(const std::string& name, const std::vector<Analytics::FirebaseParameter>& parameters) override {
        const std::scoped_lock guard(lock_);
        calls_.push_back({name, parameters});
    }
    // The continuation is kept until Complete answers it, on a thread of the test's choosing.
    void CheckAndFixDependenciesAsync(std::function<void(Analytics::DependencyStatus)> continuation) override {
        const std::scoped_lock guard(lock_);
        // A second check replaces a continuation not yet answered, which is then never called,
        // while checks_ counts both.
        continuation_ = std::move(continuation);
        ++checks_;
    }
    std::shared_ptr<Analytics::FirebaseApp> DefaultInstance() override {
        return std::make_shared<Analytics::FirebaseApp>(Analytics::FirebaseApp{"[DEFAULT]"});
    }

    // Answers the pending check on a worker thread and waits for it to finish.
    void CompleteOnWorker(Analytics::DependencyStatus status) {
        std::function<void(Analytics::DependencyStatus)> continuation;
        {
            const std::scoped_lock guard(lock_);
            // Taken out under the lock but run after its release: a continuation that calls
            // LogEvent would otherwise block on lock_.
            continuation = std::move(continuation_);
        }
        // The locals captured by reference outlive the thread because of the join below, which
        // also lets the test see what the continuation wrote.
        std::thread worker([&] {
            if (continuation) continuation(status);
        });
        worker.join();
    }

    [[nodiscard]] std::vector<FirebaseCall> calls() const {
        const std::scoped_lock guard(lock_);
        return calls_;
    }
    [[nodiscard]] std::vector<std::string> names() const {
        std::vector<std::string> result;
        // calls() locks for itself, so taking lock_ here as well would deadlock.
        for (const FirebaseCall& call : calls()) result.push_back(call.name);
        return result;
    }
    [[nodiscard]] int checks() const {
        const std::scoped_lock guard(lock_);
        return checks_;
    }
    void clear() {
        const std::scoped_lock guard(lock_);
        // The count of checks and a pending continuation stay.
        calls_.clear();
    }

private:
    mutable std::mutex lock_;
    std::vector<FirebaseCall> calls_;
    std::function<void(Analytics::DependencyStatus)> continuation_;
    int checks_ = 0;
};

struct AppsFlyerCall {
    std::string name;
    Analytics::TextParameters parameters;
    friend bool operator==(const AppsFlyerCall&, const AppsFlyerCall&) = default;
};

class RecordingAppsFlyerSdk final : public Analytics::IAppsFlyerSdk {
public:
    void SendEvent(const std::string& name, const Analytics::TextParameters& parameters) override {
        const std::scoped_lock guard(lock_);
        calls_.push_back({name, parameters});
    }
    std::string GetAppsFlyerId() override { return "test-attribution-id"; }
    [[nodiscard]] std::vector<AppsFlyerCall> calls() const {
        const std::scoped_lock guard(lock_);
        return calls_;
    }

private:
    mutable std::mutex lock_;
    std::vector<AppsFlyerCall> calls_;
};

// Initialises only when the test says so, to show what waits for the completion.
class RecordingFacebookSdk final : public Analytics::IFacebookSdk {
public:
    bool initialized = false;
    bool loggedIn = false;
    std::vector<std::string> calls;
    std::function<void()> pendingInit;

    bool IsInitialized() override { return initialized; }
    bool IsLoggedIn() override { return loggedIn; }
    void Init(std::function<void()> onInitComplete) override {
        calls.push_back("Init");
        pendingInit = std::move(onInitComplete);
    }
    void ActivateApp() override { calls.push_back("ActivateApp"); }
    void LogAppEvent(const std::string& logEvent, std::optional<float>, const Analytics::EventParameters&) override {
        // The value and the parameters are dropped; only the event's name can be checked.
        calls.push_back("LogAppEvent " + logEvent);
    }
    void FinishInit() {
        // Set before the callback runs, so a callback that asks IsInitialized gets true.
        initialized = true;
        auto callback = std::move(pendingInit);
        // Emptied before the call, so a callback may call Init again without losing the new
        // continuation, and a second FinishInit runs nothing. A moved-from std::function has an
        // unspecified state, hence the explicit null.
        pendingInit = nullptr;
        if (callback) callback();
    }
};

}  // namespace AnalyticsSupport
