#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/sinks/AppsFlyerEventHandler.h"
#include "analytics/sinks/Facebook.h"
#include "analytics/sinks/FirebaseEventHandler.h"
#include "analytics/sinks/FirebaseInitializer.h"
#include "engine/core/Application.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/analytics/RecordingAnalyticsSdks.h"

namespace {

using namespace Analytics;
using AnalyticsSupport::FirebaseCall;

// The sinks' SendEvent is protected: the pipeline calls it. A signal carrying one value of each
// kind reaches it through HandleSignal.
struct SignalKinds : Engine::Di::ISignalAnalytic {
    std::int32_t Int = -5;
    std::int64_t Long = 1LL << 40;
    float Float = 0.1F;
    double Double = 2.5;
    bool Yes = true;
    bool No = false;
    std::string Text = "Banner";
    static void DescribeFields(Engine::Di::FieldList<SignalKinds>& f) {
        f.Add("Int", &SignalKinds::Int)
            .Add("Long", &SignalKinds::Long)
            .Add("Float", &SignalKinds::Float)
            .Add("Double", &SignalKinds::Double)
            .Add("Yes", &SignalKinds::Yes)
            .Add("No", &SignalKinds::No)
            .Add("Text", &SignalKinds::Text);
    }
};
struct SignalBare : Engine::Di::ISignalAnalytic {};

template <class T>
void Send(AEventHandler& handler, const T& signal) {
    handler.HandleSignal({&signal, &Engine::Di::SignalTypeInfo::Of<T>()});
}

TEST(FirebaseEventHandler, DoublesAndLongsKeepTheirFormEverythingElseGoesAsText) {
    auto sdk = std::make_shared<AnalyticsSupport::RecordingFirebaseSdk>();
    TestSupport::LogRecorder log;
    FirebaseEventHandler handler(sdk);
    Send(handler, SignalKinds{});
    Send(handler, SignalBare{});
    const std::vector<FirebaseCall> expected = {
        {"kinds",
         std::vector<FirebaseParameter>{{"int", std::string("-5")},
                                        {"long", std::int64_t{1LL << 40}},
                                        {"float", std::string("0.1")},
                                        {"double", 2.5},
                                        {"yes", std::string("True")},
                                        {"no", std::string("False")},
                                        {"text", std::string("Banner")}}},
        {"bare", std::nullopt},  // no parameters: the name-only call
    };
    EXPECT_EQ(sdk->calls(), expected);
    EXPECT_TRUE(log.Contains(Engine::Core::LogType::Log, "[FirebaseEventHandler] Send event: kinds"));
    EXPECT_TRUE(log.Contains(Engine::Core::LogType::Log, "[FirebaseEventHandler] Send event: bare"));
}

TEST(AppsFlyerEventHandler, EveryValueGoesAsText) {
    auto sdk = std::make_shared<AnalyticsSupport::RecordingAppsFlyerSdk>();
    TestSupport::LogRecorder log;
    AppsFlyerEventHandler handler(sdk);
    Send(handler, SignalKinds{});
    Send(handler, SignalBare{});
    const std::vector<AnalyticsSupport::AppsFlyerCall> expected = {
        {"kinds",
         {{"int", "-5"}, {"long", "1099511627776"}, {"float", "0.1"}, {"double", "2.5"}, {"yes", "True"}, {"no", "False"},
          {"text", "Banner"}}},
        {"bare", {}},
    };
    EXPECT_EQ(sdk->calls(), expected);
    EXPECT_TRUE(log.Contains(Engine::Core::LogType::Log, "[AppsFlyerEventHandler] Send event: kinds"));
}

TEST(FirebaseInitializer, AFailedCheckWritesOneErrorLineFromTheWorkerAndKeepsNoApp) {
    auto sdk = std::make_shared<AnalyticsSupport::RecordingFirebaseSdk>();
    TestSupport::LogRecorder log;
    FirebaseInitializer initializer(sdk);
    initializer.Initialize();
    EXPECT_EQ(sdk->checks(), 1);
    sdk->CompleteOnWorker(DependencyStatus::UnavailableOther);
    const auto errors = log.OfType(Engine::Core::LogType::Error);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].message, "Could not resolve all Firebase dependencies: UnavailableOther");
    EXPECT_EQ(initializer.App(), nullptr);
    EXPECT_TRUE(sdk->calls().empty());
}

TEST(FirebaseInitializer, AnAvailableCheckKeepsTheAppEvenWhenItAnswersAfterTheInitializerWent) {
    auto sdk = std::make_shared<AnalyticsSupport::RecordingFirebaseSdk>();
    TestSupport::LogRecorder log;
    {
        FirebaseInitializer gone(sdk);
        gone.Initialize();
    }
    sdk->CompleteOnWorker(DependencyStatus::Available);  // must not touch the freed initializer
    FirebaseInitializer initializer(sdk);
    initializer.Initialize();
    sdk->CompleteOnWorker(DependencyStatus::Available);
    ASSERT_NE(initializer.App(), nullptr);
    EXPECT_TRUE(log.OfType(Engine::Core::LogType::Error).empty());
}

TEST(Facebook, InitialisesThenActivatesAtStartAndAtEveryResume) {
    TestSupport::LogRecorder log;
    Engine::Core::Application application;
    auto sdk = std::make_shared<AnalyticsSupport::RecordingFacebookSdk>();
    Facebook facebook(sdk, application);
    facebook.Init();
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"Init"}));  // activation waits for the completion
    sdk->loggedIn = false;
    sdk->FinishInit();
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"Init", "ActivateApp"}));
    EXPECT_TRUE(log.Contains(Engine::Core::LogType::Log,
                             "[Facebook] OnInitCompleteCalled IsLoggedIn='False' IsInitialized='True'"));

    application.pauseChanged.ForEach([](const auto& listener) { listener(true); });
    EXPECT_EQ(sdk->calls.size(), 2U);  // a pause does nothing
    application.pauseChanged.ForEach([](const auto& listener) { listener(false); });
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"Init", "ActivateApp", "ActivateApp"}));

    // Already initialised: Init activates at once.
    facebook.Init();
    EXPECT_EQ(sdk->calls.back(), "ActivateApp");
    EXPECT_EQ(sdk->calls.size(), 4U);
}

}  // namespace
