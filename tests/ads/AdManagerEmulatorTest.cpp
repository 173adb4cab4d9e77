/*
 * Drives the emulator ad managers on a scheduler that moves only when a test steps it, and
 * compares the ordered journal of what they report. The fixture makes its scheduler the default,
 * and each manager made through the helper writes its state names into one shared journal, so the
 * order between two managers can be checked too. Tests write to the shared settings before they
 * make a manager, then preload, step past the one-second delay and show. The later tests put a
 * reward video wrapper on top of an emulator and load the settings from disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdRequest.h"
#include "ads/RewardVideoWrapper.h"
#include "ads/emulator/AdManagerEmulatorSettings.h"
#include "ads/emulator/BannerAdManagerEmulator.h"
#include "ads/emulator/InterstitialAdManagerEmulator.h"
#include "ads/emulator/RewardVideoAdManagerEmulator.h"
#include "engine/core/Application.h"
#include "engine/rx/MainThreadScheduler.h"
#include "tests/ads/AdFakes.h"
#include "tests/support/EngineHarness.h"
#include "tests/utils/Fakes.h"
#include "utils/NetworkConnectionChecker.h"

namespace {

using Ads::EAdState;
using Ads::Emulator::AdManagerEmulatorSettings;
using AdsTest::Journal;

class AdManagerEmulatorTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Rx::MainThreadScheduler::SetDefault(scheduler); }
    // The default is global state, so it is cleared here or the next test could meet a scheduler
    // that belongs to this one.
    void TearDown() override { Engine::Rx::MainThreadScheduler::SetDefault(nullptr); }

    // Writes every reported state into the journal.
    template <class Manager>
    std::shared_ptr<Manager> Make() {
        auto manager = std::make_shared<Manager>(settings);
        // The listener captures the fixture and checks each report as it arrives. Even a Fail
        // comes with an empty error text and with the very object that Empty() hands out, since
        // comparing shared pointers compares addresses.
        manager->ListenState([this](EAdState state, const std::string& error, std::shared_ptr<Ads::IAdResponse> response) {
            journal->push_back(Ads::ToString(state));
            EXPECT_EQ(error, "");
            EXPECT_EQ(response, Ads::AdResponse::Empty());
        });
        return manager;
    }
    void Step(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.75 s gives 3 frames and 1 s
        // gives 4. A quarter is exact in binary, so repeated steps do not drift away from the
        // delay.
        for (int i = 0; i < static_cast<int>(seconds * 4 + 0.5); ++i) scheduler->AdvanceFrame(0.25f);
    }

    TestSupport::LogRecorder log;
    std::shared_ptr<Engine::Rx::MainThreadScheduler> scheduler = std::make_shared<Engine::Rx::MainThreadScheduler>();
    // A delay of one second is four frames of Step, which lets a test stop just before the answer
    // and just on it.
    std::shared_ptr<AdManagerEmulatorSettings> settings = [] {
        auto s = std::make_shared<AdManagerEmulatorSettings>();
        s->delayTimeS = 1.0f;
        return s;
    }();
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(AdManagerEmulatorTest, ALoadAnswersAfterTheDelayAndFailsAsManyTimesInARowAsSet) {
    settings->loadFailsInRow = 2;
    auto manager = Make<Ads::Emulator::RewardVideoAdManagerEmulator>();
    // Each round uses up the whole delay: three frames reach 0.75 s with no answer, and the fourth
    // reaches 1 s and brings it. Rounds one and two fail, three succeeds and four fails again.
    for (int i = 0; i < 4; ++i) {
        manager->Preload(Ads::AdRequest::Empty());
        EXPECT_EQ(journal->back(), "Preload");
        Step(0.75);
        EXPECT_EQ(journal->back(), "Preload");  // not yet
        Step(0.25);
    }
    // Two failures, a success, and the count starts again after it.
    EXPECT_EQ(*journal, (Journal{"Preload", "Fail", "Preload", "Fail", "Preload", "Loaded", "Preload", "Fail"}));
    EXPECT_TRUE(manager->IsLoaded(nullptr));  // a load failed by the count keeps the ad loaded before it
    EXPECT_TRUE(log.Contains(Engine::Core::LogType::Log, "[AdManagerEmulator] Preload Video"));
}

TEST_F(AdManagerEmulatorTest, TheSettingsStateDecidesTheOutcomeAndForbiddenIsReportedAsFail) {
    struct Case {
        EAdState adState;
        const char* reported;
        bool loaded;
    };
    // Open is here as a state that is not a failure: the load then ends in Loaded, and Open itself
    // is not reported.
    for (const Case& c : {Case{EAdState::Loaded, "Loaded", true}, Case{EAdState::Fail, "Fail", false},
                          Case{EAdState::Forbidden, "Fail", false}, Case{EAdState::Open, "Loaded", true}}) {
        SCOPED_TRACE(Ads::ToString(c.adState));
        settings->adState = c.adState;
        journal->clear();
        // A new manager for each case starts with nothing loaded. With a shared one, the ad loaded
        // in the first case could still be there when the second expects IsLoaded to be false.
        auto manager = Make<Ads::Emulator::BannerAdManagerEmulator>();
        manager->Preload(nullptr);
        Step(1);
        EXPECT_EQ(*journal, (Journal{"Preload", c.reported}));
        EXPECT_EQ(manager->IsLoaded(nullptr), c.loaded);
    }
}

TEST_F(AdManagerEmulatorTest, EachManagerReportsItsOwnKindOfAd) {
    settings->adType = Ads::EAdType::Banner;  // one record serves all three
    auto banner = Make<Ads::Emulator::BannerAdManagerEmulator>();
    EXPECT_EQ(banner->GetAdType(), Ads::EAdType::Banner);
    banner->Hide();
    EXPECT_TRUE(log.Contains(Engine::Core::LogType::Log, "[AdManagerEmulator] Banner hide"));
    EXPECT_EQ(Make<Ads::Emulator::InterstitialAdManagerEmulator>()->GetAdType(), Ads::EAdType::Interstitial);
    auto video = Make<Ads::Emulator::RewardVideoAdManagerEmulator>();
    EXPECT_EQ(video->GetAdType(), Ads::EAdType::Video);
    EXPECT_EQ(video->GetSdkType(), Ads::ESdkType::Emulator);
    video->Show(nullptr);
    EXPECT_TRUE(log.Contains(Engine::Core::LogType::Log, "[AdManagerEmulator] Show ad of type Video and complete"));
}

TEST_F(AdManagerEmulatorTest, AShowReportsOpenCompleteCloseAndRunsTheActionOnlyForALoadedAd) {
    auto video = Make<Ads::Emulator::RewardVideoAdManagerEmulator>();
    auto interstitial = Make<Ads::Emulator::InterstitialAdManagerEmulator>();
    // The actions write into the same journal as the states, so their place among the states is
    // checked as well.
    video->Complete([this] { journal->push_back("reward"); });
    interstitial->Complete([this] { journal->push_back("interstitial done"); });

    video->Show(nullptr);  // nothing loaded: the states, but no reward
    interstitial->Show(nullptr);
    // No Step is needed before this check, because a show reports its three states before it
    // returns.
    EXPECT_EQ(*journal, (Journal{"Open", "Complete", "Close", "Open", "Complete", "Close"}));

    video->Preload(nullptr);
    interstitial->Preload(nullptr);
    Step(1);
    // Drops the Preload and Loaded entries of both managers, leaving the journal to the two shows.
    journal->clear();
    video->Show(nullptr);
    interstitial->Show(nullptr);
    // The two kinds differ in when the action runs: the video gives its reward between Complete
    // and Close, the interstitial runs its action after Close.
    EXPECT_EQ(*journal, (Journal{"Open", "Complete", "reward", "Close", "Open", "Complete", "Close", "interstitial done"}));
    EXPECT_FALSE(video->IsLoaded(nullptr));

    journal->clear();
    video->Show(nullptr);  // the ad was used up
    EXPECT_EQ(*journal, (Journal{"Open", "Complete", "Close"}));
}

TEST_F(AdManagerEmulatorTest, DisposeDropsThePendingLoads) {
    auto manager = Make<Ads::Emulator::InterstitialAdManagerEmulator>();
    manager->Preload(nullptr);
    Step(0.5);
    manager->Preload(nullptr);  // a second load runs beside the first
    EXPECT_EQ(manager->PendingLoads(), 2u);
    // Time is now 1 s. The first load is due, while the second began at 0.5 s and is not due until
    // 1.5 s, hence one Loaded for two Preload entries.
    Step(0.5);
    EXPECT_EQ(*journal, (Journal{"Preload", "Preload", "Loaded"}));
    manager->Dispose();
    EXPECT_EQ(manager->PendingLoads(), 0u);
    // Runs far past 1.5 s, so a load that survived Dispose would have added a fourth entry.
    Step(5);
    EXPECT_EQ(journal->size(), 3u);
    EXPECT_EQ(scheduler->ActiveTimerCount(), 0u);
}

TEST_F(AdManagerEmulatorTest, AWrapperThatShowsSeesOpenCompleteCloseInOneGoAndSkipsItsCloseListener) {
    Engine::Core::Application application;
    auto checker = std::make_shared<Utils::NetworkConnectionChecker>(application, std::make_shared<UtilsTest::FakeHttpClient>(),
                                                                     Utils::NetworkConnectionChecker::Settings{});
    // Made without the helper, so the journal holds just what the request's listener and the
    // signal recorder write.
    auto manager = std::make_shared<Ads::Emulator::RewardVideoAdManagerEmulator>(settings);
    auto bus = AdsTest::BusWithSignalAd();
    AdsTest::SignalRecorder signals(*bus, journal);
    auto wrapper = std::make_shared<Ads::RewardVideoWrapper>(manager, bus, checker, std::make_shared<AdsTest::FixedClock>());
    wrapper->Configure();
    auto request = std::make_shared<Ads::AdRequest>(std::nullopt, AdsTest::RecordingListener(journal));
    wrapper->Preload(request);
    Step(1);
    wrapper->Show(request);
    // The load started by the close adds nothing here: the journal ends with the Close signal
    // although a new load is already pending.
    EXPECT_EQ(*journal, (Journal{"listener Preload", "listener Changed Preload", "signal Preload", "listener Loaded",
                                 "listener Changed Loaded", "signal Loaded", "listener Open", "listener Changed Open", "signal Open",
                                 "listener Complete", "listener Changed Complete", "signal Complete", "listener Changed Close",
                                 "signal Close"}));
    EXPECT_EQ(manager->PendingLoads(), 1u);  // the close loads the next video
}

TEST(AdManagerEmulatorSettings, ReadsTheShippedAssetAndRejectsADamagedOne) {
    auto shipped = AdManagerEmulatorSettings::Load(SOLITAIRE_ASSETS_DIR);
    EXPECT_EQ(shipped->AdState(), EAdState::Loaded);
    EXPECT_TRUE(shipped->PreloadAutomatically());
    EXPECT_GT(shipped->DelayTimeS(), 0.0f);

    TestSupport::TempDir folder;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(folder.path() / AdManagerEmulatorSettings::FileName)
        << R"({"adState": "Sleepy", "adType": "Banner", "delayTimeS": 1, "loadFailsInRow": 0, "preloadAutomatically": true})";
    // The message has to name both the file and the bad value. An exception of an unrelated type
    // is not caught here and fails the test as well.
    try {
        (void)AdManagerEmulatorSettings::Load(folder.path());
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("AdManagerEmulatorSettings.json"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("Sleepy"), std::string::npos);
    }
}

}  // namespace
