/*
 * Tests the Appodeal managers against a recording network: what they call on it, and how its
 * callbacks come back as state reports. A callback is fired on another thread and leaves no trace
 * until the test drains the scheduler's main thread queue; then the manager logs it and reports to
 * its listener. Calls to the network are kept as text in one list, and reports go into the
 * journal, so both can be compared in order. One test runs the whole path up through a reward
 * video wrapper, and the last checks that the consent answer outlives the preference store that
 * saved it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdRequest.h"
#include "ads/RewardVideoWrapper.h"
#include "ads/appodeal/AppodealBannerManager.h"
#include "ads/appodeal/AppodealInterstitialManager.h"
#include "ads/appodeal/AppodealResponse.h"
#include "ads/appodeal/AppodealRewardVideoManager.h"
#include "ads/appodeal/PlayerPrefsAppodealConsentWrapper.h"
#include "engine/core/Application.h"
#include "engine/core/PreferenceStore.h"
#include "engine/rx/MainThreadScheduler.h"
#include "tests/ads/AdFakes.h"
#include "tests/ads/RecordingAppodealNetwork.h"
#include "tests/support/EngineHarness.h"
#include "tests/utils/Fakes.h"
#include "utils/InMemoryPlayerPrefsManager.h"
#include "utils/NetworkConnectionChecker.h"
#include "utils/PersistancePlayerPrefsManager.h"

namespace {

using Ads::EAdState;
using namespace Ads::Appodeal;
using AdsTest::Journal;
using Engine::Core::LogType;

// A text that is easy to recognise, so that the configuration test can search the log messages for
// it.
constexpr const char* AppKey = "app-key-not-for-the-log";

// Holds one network, one settings object and one consent wrapper that the managers of a test
// share. Because of this a test can change the orientation or the loaded ads after a manager was
// made, and the manager sees the change.
class AppodealAdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Rx::MainThreadScheduler::SetDefault(scheduler);
        settings->AppKey = AppKey;
        // The value returned here is expected back as the attribution_id extra data once a manager
        // is configured.
        settings->AppsFlyerIdFunc = [] { return std::string("af-42"); };
    }
    void TearDown() override { Engine::Rx::MainThreadScheduler::SetDefault(nullptr); }

    // The manager, configured, with its reports written into the journal as "<state> <error>".
    template <class Manager>
    std::shared_ptr<Manager> Make() {
        std::shared_ptr<Manager> manager;
        // The banner's constructor also takes the player settings. The choice must be made at
        // compile time, since neither constructor call would compile for the other kind of
        // manager.
        if constexpr (std::is_same_v<Manager, AppodealBannerManager>)
            manager = std::make_shared<Manager>(settings, consent, network, playerSettings);
        else
            manager = std::make_shared<Manager>(settings, consent, network);
        manager->ListenState([this](EAdState state, const std::string& error, std::shared_ptr<Ads::IAdResponse> response) {
            // Runs for each report, so a state delivered directly on the callback's thread fails
            // the test.
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            // Accepts AppodealResponse and types derived from it; a null response fails.
            EXPECT_NE(std::dynamic_pointer_cast<AppodealResponse>(response), nullptr);
            // The error follows the state after a space, so a failed load reads "Fail Fail to
            // load".
            journal->push_back(std::string(Ads::ToString(state)) + (error.empty() ? "" : " " + error));
        });
        manager->Configure();
        // Configure initialises the network, which is recorded as well. Clearing the list leaves
        // the calls made by the test.
        network->calls.clear();
        return manager;
    }

    TestSupport::LogRecorder log;
    // Taken while the fixture is built, on the same thread that runs the test body.
    const std::thread::id mainThread = std::this_thread::get_id();
    std::shared_ptr<Engine::Rx::MainThreadScheduler> scheduler = std::make_shared<Engine::Rx::MainThreadScheduler>();
    std::shared_ptr<AdsTest::RecordingAppodealNetwork> network = std::make_shared<AdsTest::RecordingAppodealNetwork>();
    std::shared_ptr<AppodealSettings> settings = std::make_shared<AppodealSettings>();
    // Declared before the consent wrapper, which takes it in its initialiser. It keeps the answers
    // in memory, so the tests leave no files behind.
    std::shared_ptr<Utils::InMemoryPlayerPrefsManager> prefs = std::make_shared<Utils::InMemoryPlayerPrefsManager>();
    std::shared_ptr<PlayerPrefsAppodealConsentWrapper> consent = std::make_shared<PlayerPrefsAppodealConsentWrapper>(prefs);
    std::shared_ptr<AdsTest::FixedPlayerSettingsService> playerSettings = std::make_shared<AdsTest::FixedPlayerSettingsService>();
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(AppodealAdapterTest, TheBannerTakesItsPlaceFromTheOrientationAtEveryCall) {
    auto banner = Make<AppodealBannerManager>();
    // Set after the manager was made and configured, and changed again below, so the place must be
    // read at the time of each call.
    playerSettings->settings->OrientationType = Shell::EOrientationType::Horizontal;
    banner->Preload(nullptr);
    banner->Show(nullptr);  // nothing loaded at the top
    playerSettings->settings->OrientationType = Shell::EOrientationType::Vertical;
    // Just the bottom banner is marked as loaded; the top one stays unloaded for the whole test.
    network->loaded[AppodealAdType::BannerBottom] = true;
    banner->Preload(nullptr);
    EXPECT_TRUE(banner->IsLoaded(nullptr));
    banner->Show(nullptr);
    banner->Hide();
    banner->Dispose();
    // Horizontal uses 16 and vertical 8. The show at the top ends after its IsLoaded question, so
    // there is no "Show 16". Of the two "IsLoaded 8" entries one is the direct query and the other
    // comes from Show. Destroy is sent with a third code, not with that of the current place.
    EXPECT_EQ(network->calls, (std::vector<std::string>{"Cache 16", "IsLoaded 16", "Cache 8", "IsLoaded 8", "IsLoaded 8",
                                                        "Show 8 banner", "Hide 8", "Destroy 4"}));
    EXPECT_TRUE(log.Contains(LogType::Log, "[AppodealBannerManager] Show, loaded: False"));
    EXPECT_TRUE(log.Contains(LogType::Log, "[AppodealBannerManager] Show, loaded: True"));
    EXPECT_TRUE(log.Contains(LogType::Log, "[AppodealBannerManager] Hide Banner"));
    EXPECT_TRUE(log.Contains(LogType::Log, "[AppodealBannerManager] Dispose"));
    EXPECT_EQ(banner->GetAdType(), Ads::EAdType::Banner);
    EXPECT_EQ(banner->GetSdkType(), Ads::ESdkType::Appodeal);
    EXPECT_FALSE(banner->PreloadAutomatically());
}

TEST_F(AppodealAdapterTest, TheInterstitialAndTheVideoUseTheirOwnTypeAndPlacement) {
    auto interstitial = Make<AppodealInterstitialManager>();
    auto video = Make<AppodealRewardVideoManager>();
    // Show asks the network whether an ad is there, so without these two lines no Show call would
    // be recorded.
    network->loaded[AppodealAdType::Interstitial] = true;
    network->loaded[AppodealAdType::RewardedVideo] = true;
    interstitial->Preload(nullptr);
    interstitial->Show(nullptr);
    video->Preload(nullptr);
    video->Show(nullptr);
    interstitial->Dispose();
    video->Dispose();
    // Each manager asks IsLoaded with its own code before it shows, and passes its own placement
    // name. Their Dispose adds no network call, unlike the banner's, and is seen in the log alone.
    EXPECT_EQ(network->calls, (std::vector<std::string>{"Cache 3", "IsLoaded 3", "Show 3 interstitial", "Cache 128",
                                                        "IsLoaded 128", "Show 128 rewarded_video"}));
    EXPECT_TRUE(log.Contains(LogType::Log, "[AppodealInterstitialManager] Show, loaded: True"));
    EXPECT_TRUE(log.Contains(LogType::Log, "[AppodealRewardVideoManager] Show, loaded: True"));
    EXPECT_TRUE(log.Contains(LogType::Log, "[AppodealInterstitialManager] Dispose"));
    EXPECT_TRUE(log.Contains(LogType::Log, "[AppodealRewardVideoManager] Dispose"));
    EXPECT_EQ(interstitial->GetAdType(), Ads::EAdType::Interstitial);
    EXPECT_EQ(video->GetAdType(), Ads::EAdType::Video);
}

TEST_F(AppodealAdapterTest, EachCallbackLogsAndReportsItsStateOnTheMainThread) {
    // The three managers share one network, and each registers its own callback object there when
    // it is configured.
    auto banner = Make<AppodealBannerManager>();
    auto interstitial = Make<AppodealInterstitialManager>();
    auto video = Make<AppodealRewardVideoManager>();
    // The actions write into the journal, which lets the table check which callback runs them:
    // Closed for the interstitial, Finished for the video, each time after the state was reported.
    interstitial->Complete([this] { journal->push_back("interstitial Complete action"); });
    video->Complete([this] { journal->push_back("video Complete action"); });
    auto& n = *network;
    struct Case {
        // Stands for the network calling back; the loop runs it on another thread.
        std::function<void()> fire;
        const char* logLine;
        Journal reported;
    };
    // One row for each callback. Arguments such as the reward amount or the precache flag do not
    // show up in the expected reports, which hold the state and the error text alone.
    const std::vector<Case> cases = {
        {[&] { n.banner->OnBannerLoaded(50, false); }, "[AppodealBannerManager] onBannerLoaded", {"Loaded"}},
        {[&] { n.banner->OnBannerFailedToLoad(); }, "[AppodealBannerManager] onBannerFailedToLoad", {"Fail Fail to load"}},
        {[&] { n.banner->OnBannerShown(); }, "[AppodealBannerManager] onBannerShown", {"Open"}},
        {[&] { n.banner->OnBannerClicked(); }, "[AppodealBannerManager] onBannerClicked", {"Clicked"}},
        {[&] { n.banner->OnBannerExpired(); }, "[AppodealBannerManager] onBannerExpired", {"Expire"}},
        {[&] { n.interstitial->OnInterstitialLoaded(true); }, "[AppodealInterstitialManager] onInterstitialLoaded", {"Loaded"}},
        {[&] { n.interstitial->OnInterstitialFailedToLoad(); }, "[AppodealInterstitialManager] onInterstitialFailedToLoad",
         {"Fail Fail to load"}},
        {[&] { n.interstitial->OnInterstitialShowFailed(); }, "[AppodealInterstitialManager] onInterstitialShowFailed",
         {"FailToPlay Fail to play"}},
        {[&] { n.interstitial->OnInterstitialShown(); }, "[AppodealInterstitialManager] onInterstitialShown", {"Open"}},
        {[&] { n.interstitial->OnInterstitialClosed(); }, "[AppodealInterstitialManager] onInterstitialClosed",
         {"Close", "interstitial Complete action"}},
        {[&] { n.interstitial->OnInterstitialClicked(); }, "[AppodealInterstitialManager] onInterstitialClicked", {"Clicked"}},
        {[&] { n.interstitial->OnInterstitialExpired(); }, "[AppodealInterstitialManager] onInterstitialExpired", {"Expire"}},
        {[&] { n.video->OnRewardedVideoLoaded(false); }, "[AppodealRewardVideoManager] onRewardedVideoLoaded", {"Loaded"}},
        {[&] { n.video->OnRewardedVideoFailedToLoad(); }, "[AppodealRewardVideoManager] onRewardedVideoFailedToLoad",
         {"Fail Fail to load"}},
        {[&] { n.video->OnRewardedVideoShowFailed(); }, "[AppodealRewardVideoManager] onRewardedVideoShowFailed",
         {"FailToPlay Fail to play"}},
        {[&] { n.video->OnRewardedVideoShown(); }, "[AppodealRewardVideoManager] onRewardedVideoShown", {"Open"}},
        {[&] { n.video->OnRewardedVideoFinished(1.0, "coins"); }, "[AppodealRewardVideoManager] onRewardedVideoFinished",
         {"Complete", "video Complete action"}},
        {[&] { n.video->OnRewardedVideoClosed(true); }, "[AppodealRewardVideoManager] onRewardedVideoClosed", {"Close"}},
        {[&] { n.video->OnRewardedVideoExpired(); }, "[AppodealRewardVideoManager] onRewardedVideoExpired", {"Expire"}},
        {[&] { n.video->OnRewardedVideoClicked(); }, "[AppodealRewardVideoManager] onRewardedVideoClicked", {"Clicked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        journal->clear();
        AdsTest::RecordingAppodealNetwork::OnOtherThread(c.fire);
        EXPECT_TRUE(journal->empty());  // nothing happens until the main thread drains its queue
        // The log line has to wait for the main thread as well. The recorder is not cleared
        // between rows, so each row needs a log line that no earlier row has written.
        EXPECT_FALSE(log.Contains(LogType::Log, c.logLine));
        // Runs the queued step on this thread; the log line and the report appear together here.
        scheduler->DrainMainThreadQueue();
        EXPECT_EQ(*journal, c.reported);
        EXPECT_TRUE(log.Contains(LogType::Log, c.logLine));
    }
}

TEST_F(AppodealAdapterTest, AStepForAManagerThatIsGoneOrNotYetHeardIsDropped) {
    // Made without the helper, which would have attached a listener.
    auto video = std::make_shared<AppodealRewardVideoManager>(settings, consent, network);
    video->Configure();  // nobody listens yet
    AdsTest::RecordingAppodealNetwork::OnOtherThread([&] { network->video->OnRewardedVideoLoaded(true); });
    scheduler->DrainMainThreadQueue();
    // With no listener the report is dropped, but the step still ran and logged, and it did not
    // crash.
    EXPECT_TRUE(log.Contains(LogType::Log, "[AppodealRewardVideoManager] onRewardedVideoLoaded"));

    // Releases the manager while the network still holds the callback object, so a callback can
    // arrive after its manager is gone.
    video.reset();  // the network keeps calling back into a manager whose scene has gone
    AdsTest::RecordingAppodealNetwork::OnOtherThread([&] { network->video->OnRewardedVideoShown(); });
    scheduler->DrainMainThreadQueue();
    // Here the log line is missing too: the step finds no manager and ends before it logs.
    EXPECT_FALSE(log.Contains(LogType::Log, "[AppodealRewardVideoManager] onRewardedVideoShown"));
}

TEST_F(AppodealAdapterTest, ConfigureInitialisesTheNetworkWithTheConsentAnswer) {
    struct Case {
        std::optional<bool> answer;
        const char* flag;
    };
    // A user who has not answered is treated like one who refused: both initialise the network
    // with False.
    for (const Case& c : {Case{std::nullopt, "False"}, Case{false, "False"}, Case{true, "True"}}) {
        SCOPED_TRACE(c.flag);
        // Removes the answer left by the case before, since the preferences are shared by the
        // loop.
        prefs->DeleteAll();
        if (c.answer) consent->SetAccept(*c.answer);
        network->calls.clear();
        auto interstitial = std::make_shared<AppodealInterstitialManager>(settings, consent, network);
        interstitial->Configure();
        // The order is fixed: the network is initialised first and gets the extra data afterwards.
        EXPECT_EQ(network->calls, (std::vector<std::string>{std::string("Initialize ") + AppKey + " 135 " + c.flag,
                                                            "SetExtraData attribution_id af-42"}));
        EXPECT_TRUE(log.Contains(LogType::Log, std::string("AppodealInterstitialManager CanBeConfigured: ") + c.flag));
        // Configure has to register the callback object as well, or the network could not report
        // anything.
        EXPECT_NE(network->interstitial, nullptr);
    }
    // Goes through the messages of all three cases and prints the offending one if the key turns
    // up.
    for (const auto& message : log.messages()) EXPECT_EQ(message.message.find(AppKey), std::string::npos) << message.message;
}

TEST_F(AppodealAdapterTest, AVideoFromAForeignThreadReachesTheWrapperWhenTheMainThreadPumps) {
    Engine::Core::Application application;
    auto checker = std::make_shared<Utils::NetworkConnectionChecker>(application, std::make_shared<UtilsTest::FakeHttpClient>(),
                                                                     Utils::NetworkConnectionChecker::Settings{});
    // Made directly, because here the wrapper is the one that listens to the manager.
    auto manager = std::make_shared<AppodealRewardVideoManager>(settings, consent, network);
    auto bus = AdsTest::BusWithSignalAd();
    AdsTest::SignalRecorder signals(*bus, journal);
    auto wrapper = std::make_shared<Ads::RewardVideoWrapper>(manager, bus, checker, std::make_shared<AdsTest::FixedClock>());
    wrapper->Configure();
    // The reward is set on the manager and not on the wrapper, so its place in the journal shows
    // which of the two acts first.
    manager->Complete([this] { journal->push_back("reward"); });
    auto request = std::make_shared<Ads::AdRequest>(std::nullopt, AdsTest::RecordingListener(journal));

    wrapper->Preload(request);
    AdsTest::RecordingAppodealNetwork::OnOtherThread([&] { network->video->OnRewardedVideoLoaded(true); });
    // The manager reports no Preload state of its own, and the Loaded callback is still queued, so
    // nothing has been written yet.
    EXPECT_TRUE(journal->empty());
    scheduler->DrainMainThreadQueue();
    EXPECT_EQ(*journal, (Journal{"listener Loaded", "listener Changed Loaded", "signal Loaded"}));

    // Two separate checks guard a show: the wrapper's own flag, set by the Loaded report, and the
    // manager's question to the network, which this line answers.
    network->loaded[AppodealAdType::RewardedVideo] = true;
    wrapper->Show(request);
    EXPECT_EQ(network->calls.back(), "Show 128 rewarded_video");
    journal->clear();
    // Both callbacks are queued before the main thread gets its turn, and a single drain has to
    // deliver them in the order they were fired.
    AdsTest::RecordingAppodealNetwork::OnOtherThread([&] {
        network->video->OnRewardedVideoFinished(1, "stick");
        network->video->OnRewardedVideoClosed(true);
    });
    EXPECT_TRUE(journal->empty());
    scheduler->DrainMainThreadQueue();
    // The reward comes after the wrapper has handled Complete; the close listener is skipped.
    EXPECT_EQ(*journal, (Journal{"listener Complete", "listener Changed Complete", "signal Complete", "reward",
                                 "listener Changed Close", "signal Close"}));
    for (const Ads::SignalAd& signal : signals.signals) {
        EXPECT_EQ(signal.SdkType, Ads::ESdkType::Appodeal);
        EXPECT_EQ(signal.AdType, Ads::EAdType::Video);
        // The signal carries the response type of the video manager, not just the common base.
        EXPECT_NE(std::dynamic_pointer_cast<RewardVideoAppodealResponse>(signal.AdResponse), nullptr);
    }
}

TEST(PlayerPrefsAppodealConsentWrapper, KeepsTheAnswerInThePreferencesAcrossRuns) {
    TestSupport::TempDir folder;
    const auto file = folder.path() / "prefs";
    {
        // The inner block plays the first run. The store is destroyed at its end, so the second
        // run can learn the answer from the file alone.
        Engine::Core::PreferenceStore store(file);
        PlayerPrefsAppodealConsentWrapper consent(std::make_shared<Utils::PersistancePlayerPrefsManager>(store));
        // No answer yet is a state of its own and must not read as a refusal.
        EXPECT_FALSE(consent.Accepted().has_value());
        std::vector<bool> published;
        // The callback captures the vector by reference, so the subscription is disposed before
        // the block ends and the vector is gone.
        auto subscription = consent.OnComplete().Subscribe([&](const bool& accept) { published.push_back(accept); });
        consent.SetAccept(false);
        EXPECT_EQ(consent.Accepted(), std::optional<bool>(false));
        // Exactly one value: the answer is published once, and subscribing before it brought
        // nothing.
        EXPECT_EQ(published, std::vector<bool>{false});
        // Neither of these two calls touches the stored answer, as the second run still reads
        // false.
        consent.RequestConsentInfoUpdate();
        consent.LoadConsentForm();
        subscription->Dispose();
    }
    // Saved at once: the next run reads the answer without any further save.
    Engine::Core::PreferenceStore store(file);
    PlayerPrefsAppodealConsentWrapper consent(std::make_shared<Utils::PersistancePlayerPrefsManager>(store));
    // A saved refusal must come back as false and not as an empty optional, or the user would
    // count as never asked.
    EXPECT_EQ(consent.Accepted(), std::optional<bool>(false));
    // A later answer replaces the one read from the file.
    consent.SetAccept(true);
    EXPECT_EQ(consent.Accepted(), std::optional<bool>(true));
}

}  // namespace
