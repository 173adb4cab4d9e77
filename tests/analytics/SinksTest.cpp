/*
 * Drives the analytics sinks against recording SDK doubles and compares the exact calls that come
 * out. A signal enters through HandleSignal together with its type description, the handler turns
 * it into an event name and parameters, and the recorder keeps what would have gone to the SDK.
 * The initializer and Facebook tests work the other way round: the SDK's completion is held back
 * until the test releases it, so the order of start, completion and follow-up is fixed by the test
 * itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/SignalAd.h"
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
    // Needs more than 32 bits (1099511627776), so a sink that narrowed it to an int would show up
    // in the comparison.
    std::int64_t Long = 1LL << 40;
    // 0.1 has no exact binary form. Widened to double before printing it would read
    // 0.10000000149..., so the expected "0.1" proves the text is made from the float itself.
    float Float = 0.1F;
    double Double = 2.5;
    bool Yes = true;
    bool No = false;
    std::string Text = "Banner";
    // The order of the Add calls is the order of the parameters in the expected events, and each
    // name arrives in lower case there: Int becomes "int".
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
// Describes no fields, which leads to an event without parameters. The event name comes from the
// type name without its Signal prefix: SignalBare gives "bare", SignalKinds gives "kinds".
struct SignalBare : Engine::Di::ISignalAnalytic {};

// T is deduced from the static type of the argument and selects the type description, so pass the
// concrete signal and not a base reference. The handler receives the signal's address. For a
// temporary such as SignalKinds{} that address is valid only until the statement ends.
template <class T>
void Send(AEventHandler& handler, const T& signal) {
    handler.HandleSignal({&signal, &Engine::Di::SignalTypeInfo::Of<T>()});
}

// Only the 64-bit integer and the double stay numbers. The 32-bit integer, the float and the
// booleans are turned into text, the booleans with a capital letter.
TEST(FirebaseEventHandler, DoublesAndLongsKeepTheirFormEverythingElseGoesAsText) {
    auto sdk = std::make_shared<AnalyticsSupport::RecordingFirebaseSdk>();
    TestSupport::LogRecorder log;
    FirebaseEventHandler handler(sdk);
    Send(handler, SignalKinds{});
    Send(handler, SignalBare{});
    // The value types are spelled out because the type is part of what is checked: text "2.5" in
    // place of the number 2.5 has to fail. Comparing the whole vector also fixes the number and
    // order of the calls.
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

// Same two signals as in the Firebase test, but here the long and the double become text too. A
// signal without fields gives an empty parameter list, where Firebase gets a call with no list at
// all.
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

// A banner that failed to load, as the banner manager reports it, through both sinks.
TEST(AdSignal, AFailedBannerReachesBothSinksWithItsKeysInFieldOrder) {
    // Every optional value is set, so all six keys must appear. The keys derive from the field
    // names, with an underscore before each inner capital: NetworkOrHttpError becomes
    // network_or_http_error. Enum values travel as their names.
    Ads::SignalAd signal;
    signal.AdType = Ads::EAdType::Banner;
    signal.State = Ads::EAdState::Fail;
    signal.SdkType = Ads::ESdkType::Appodeal;
    signal.Duration = 1.5;
    signal.Error = "Fail to load";
    signal.NetworkOrHttpError = true;

    auto firebase = std::make_shared<AnalyticsSupport::RecordingFirebaseSdk>();
    FirebaseEventHandler firebaseHandler(firebase);
    Send(firebaseHandler, signal);
    const std::vector<FirebaseCall> expected = {
        {"ad", std::vector<FirebaseParameter>{{"ad_type", std::string("Banner")},
                                              {"state", std::string("Fail")},
                                              {"sdk_type", std::string("Appodeal")},
                                              {"duration", 1.5},
                                              {"error", std::string("Fail to load")},
                                              {"network_or_http_error", std::string("True")}}},
    };
    EXPECT_EQ(firebase->calls(), expected);

    auto appsFlyer = std::make_shared<AnalyticsSupport::RecordingAppsFlyerSdk>();
    AppsFlyerEventHandler appsFlyerHandler(appsFlyer);
    Send(appsFlyerHandler, signal);
    // Must stop the test on failure, since the next statement reads element 0.
    ASSERT_EQ(appsFlyer->calls().size(), 1U);
    EXPECT_EQ(appsFlyer->calls()[0].parameters,
              (TextParameters{{"ad_type", "Banner"}, {"state", "Fail"}, {"sdk_type", "Appodeal"}, {"duration", "1.5"},
                              {"error", "Fail to load"}, {"network_or_http_error", "True"}}));
}

// What decides is whether the optional holds a value, not what the value is: the Fail case sets
// the network flag to false and its key is still sent.
TEST(AdSignal, UnsetValuesOfEachStateAreLeftOut) {
    struct Case {
        Ads::EAdState state;
        std::optional<double> duration;
        std::optional<std::string> error;
        std::optional<bool> network;
        std::vector<std::string> keys;
    };
    const std::vector<std::string> base = {"ad_type", "state", "sdk_type"};
    // Appends to a copy of the base keys, so no case changes the list that the later ones start
    // from.
    const auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> keys = base;
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    };
    const std::vector<Case> cases = {
        {Ads::EAdState::Preload, std::nullopt, std::nullopt, std::nullopt, base},
        {Ads::EAdState::Loaded, 0.25, std::nullopt, std::nullopt, with({"duration"})},
        {Ads::EAdState::Open, std::nullopt, std::nullopt, std::nullopt, base},  // no request time was recorded
        {Ads::EAdState::Fail, 2.0, "No fill", false, with({"duration", "error", "network_or_http_error"})},
        {Ads::EAdState::FailToPlay, std::nullopt, "", true, with({"error", "network_or_http_error"})},
    };
    // One recorder serves all the cases and its list keeps growing, which is why the loop looks at
    // the last call only.
    auto sdk = std::make_shared<AnalyticsSupport::RecordingAppsFlyerSdk>();
    AppsFlyerEventHandler handler(sdk);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Ads::ToString(c.state)));
        Ads::SignalAd signal;
        signal.AdType = Ads::EAdType::Video;
        signal.State = c.state;
        signal.Duration = c.duration;
        signal.Error = c.error;
        signal.NetworkOrHttpError = c.network;
        Send(handler, signal);
        // A copy of the list. The reference taken from it below stays valid for the rest of the
        // iteration, whatever the recorder does.
        const auto calls = sdk->calls();
        const auto& sent = calls.back();
        EXPECT_EQ(sent.name, "ad");
        std::vector<std::string> keys;
        for (const auto& [key, value] : sent.parameters) keys.push_back(key);
        EXPECT_EQ(keys, c.keys);
        // Index 1 is the state, because ad_type comes first in the field order.
        EXPECT_EQ(sent.parameters[1].second, std::string(Ads::ToString(c.state)));
    }
}

// Initialize only starts the dependency check. The outcome arrives when the test completes it on a
// worker, and the log is read right afterwards without waiting.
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
        // Lives only for this block, so its check is still pending when it is destroyed. The SDK
        // double outlives it because the test holds its own shared pointer.
        FirebaseInitializer gone(sdk);
        gone.Initialize();
    }
    sdk->CompleteOnWorker(DependencyStatus::Available);  // must not touch the freed initializer
    // A second initializer on the same SDK starts its own check, which shows that the late answer
    // to the first one did no lasting harm.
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
    // Set before the completion is released, since the log line written at that moment reports the
    // login state.
    sdk->loggedIn = false;
    sdk->FinishInit();
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"Init", "ActivateApp"}));
    EXPECT_TRUE(log.Contains(Engine::Core::LogType::Log,
                             "[Facebook] OnInitCompleteCalled IsLoggedIn='False' IsInitialized='True'"));

    // The listeners are called directly, as the application would on a change: true means paused,
    // false means resumed.
    application.pauseChanged.ForEach([](const auto& listener) { listener(true); });
    EXPECT_EQ(sdk->calls.size(), 2U);  // a pause does nothing
    application.pauseChanged.ForEach([](const auto& listener) { listener(false); });
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"Init", "ActivateApp", "ActivateApp"}));

    // Already initialised: Init activates at once.
    facebook.Init();
    EXPECT_EQ(sdk->calls.back(), "ActivateApp");
    // Three calls were recorded before, so this Init added exactly one: the SDK was not
    // initialised a second time.
    EXPECT_EQ(sdk->calls.size(), 4U);
}

}  // namespace
