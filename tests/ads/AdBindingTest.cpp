/*
 * Checks which ad managers a game scene receives with and without an ad network, and how they
 * behave once started. The fixture builds a project context holding the shared services;
 * StartScene then adds a scene context with the ad installers on top, and the network passed to it
 * decides the outcome. Time moves only when a test calls Step, which drives the scheduler frame by
 * frame. Results are read from the player settings, a journal of signals or the calls the network
 * fake recorded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdRequest.h"
#include "ads/AdWrapperInstaller.h"
#include "ads/BannerWrapper.h"
#include "ads/IInterstitialWrapper.h"
#include "ads/IRewardVideoWrapper.h"
#include "ads/appodeal/AppodealBannerManager.h"
#include "ads/appodeal/AppodealInitializer.h"
#include "ads/appodeal/AppodealInstaller.h"
#include "ads/appodeal/AppodealInterstitialManager.h"
#include "ads/appodeal/AppodealRewardVideoManager.h"
#include "ads/appodeal/PlayerPrefsAppodealConsentWrapper.h"
#include "ads/emulator/AdManagerEmulatorSettings.h"
#include "ads/emulator/BannerAdManagerEmulator.h"
#include "ads/emulator/RewardVideoAdManagerEmulator.h"
#include "engine/core/Application.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"
#include "engine/rx/MainThreadScheduler.h"
#include "tests/ads/AdFakes.h"
#include "tests/ads/RecordingAppodealNetwork.h"
#include "tests/support/EngineHarness.h"
#include "tests/utils/Fakes.h"
#include "utils/InMemoryPlayerPrefsManager.h"
#include "utils/NetworkConnectionChecker.h"

namespace {

using Ads::Appodeal::AppodealInstaller;
using AdsTest::Journal;

// Runs a given function as an installer, so the fixture and single tests can add bindings without
// a class of their own.
class LambdaInstaller final : public Engine::Di::Installer {
public:
    explicit LambdaInstaller(std::function<void(Engine::Di::DiContainer&)> install) : install_(std::move(install)) {}

protected:
    void InstallBindings() override { install_(Container()); }

private:
    std::function<void(Engine::Di::DiContainer&)> install_;
};

// Returns a fixed id that the network test finds again in the recorded SetExtraData call.
class AttributionId final : public Ads::Appodeal::IAttributionIdSource {
public:
    std::string GetAppsFlyerId() override { return "af-7"; }
};

// The project's services the ad layer takes, and a game scene with the ad installers in it.
class AdBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The default scheduler is global state: it is set before any installer runs and cleared
        // in TearDown, so that no test inherits another's timers.
        Engine::Rx::MainThreadScheduler::SetDefault(scheduler);
        application.internetReachability(Engine::Core::NetworkReachability::NotReachable);
        project.AddInstaller(std::make_shared<LambdaInstaller>([this](Engine::Di::DiContainer& c) {
            c.Bind<Utils::IPlayerPrefsManager>().FromInstance(std::make_shared<Utils::InMemoryPlayerPrefsManager>()).AsSingle();
            c.Bind<Utils::IDateTimeService>().FromInstance(std::make_shared<AdsTest::FixedClock>()).AsSingle();
            c.Bind<Utils::NetworkConnectionChecker>()
                .FromInstance(std::make_shared<Utils::NetworkConnectionChecker>(application, std::make_shared<UtilsTest::FakeHttpClient>(),
                                                                                Utils::NetworkConnectionChecker::Settings{}))
                .AsSingle();
            // The same object the tests hold, so a save made through the container shows in its
            // settings and saves fields.
            c.Bind<Shell::IPlayerSettingsService>().FromInstance(playerSettings).AsSingle();
            Ads::Emulator::AdManagerEmulatorSettings::Bind(c, Ads::Emulator::AdManagerEmulatorSettings::Load(SOLITAIRE_ASSETS_DIR));
            c.BindInterfacesAndSelfTo<Ads::Appodeal::PlayerPrefsAppodealConsentWrapper>().AsSingle();
        }));
        project.Initialize();
    }
    void TearDown() override {
        // The scene goes before the project it was built on, and the default scheduler is cleared
        // last so that it is still there during both. The check covers a test that has already
        // reset the scene.
        if (scene) scene->Dispose();
        project.Dispose();
        Engine::Rx::MainThreadScheduler::SetDefault(nullptr);
    }

    Engine::Di::DiContainer& StartScene(std::shared_ptr<Ads::Appodeal::IAppodealNetwork> network,
                                        std::function<void(Engine::Di::DiContainer&)> more = {}) {
        scene = std::make_unique<Engine::Di::SceneContext>(project);
        scene->AddInstaller(std::make_shared<Ads::AdWrapperInstaller>());
        scene->AddInstaller(std::make_shared<AppodealInstaller>(AppodealInstaller::Options::Load(SOLITAIRE_ASSETS_DIR), network));
        // Added after the ad installers, and before Initialize, so the extra bindings are part of
        // the same installation.
        if (more) scene->AddInstaller(std::make_shared<LambdaInstaller>(std::move(more)));
        scene->Initialize();
        return scene->Container();
    }
    // What the game initializer does when the game scene starts.
    static void StartAds(Engine::Di::DiContainer& c) {
        c.Resolve<Ads::IBannerWrapper>()->Configure();
        c.Resolve<Ads::IRewardVideoWrapper>()->Configure();
        c.Resolve<Ads::IInterstitialWrapper>()->Configure();
        // Only the rewarded video is requested here, after the wrappers are configured.
        c.Resolve<Ads::IRewardVideoWrapper>()->Preload(std::make_shared<Ads::AdRequest>());
    }
    // What the menu's stick button does with no uses left: a video earns one.
    void BuyAStickUse(Engine::Di::DiContainer& c) {
        auto video = c.Resolve<Ads::IRewardVideoManager>();
        // The reward is handed over before Show, so it is in place when the video completes.
        // Nothing is credited here directly: StickCount grows only if the manager calls back.
        video->Complete([this] {
            auto record = playerSettings->Settings();
            record->StickCount += 1;
            playerSettings->SaveSettings(record);
        });
        video->Show(std::make_shared<Ads::AdRequest>());
    }
    void Step(double seconds) {
        // Frames are a quarter of a second and the count is rounded to the nearest: 2 seconds give
        // 8 frames.
        for (int i = 0; i < static_cast<int>(seconds * 4 + 0.5); ++i) scheduler->AdvanceFrame(0.25f);
    }

    TestSupport::LogRecorder log;
    std::shared_ptr<Engine::Rx::MainThreadScheduler> scheduler = std::make_shared<Engine::Rx::MainThreadScheduler>();
    Engine::Core::Application application;
    std::shared_ptr<AdsTest::FixedPlayerSettingsService> playerSettings = std::make_shared<AdsTest::FixedPlayerSettingsService>();
    Engine::Di::ProjectContext project;
    // Declared last, so it is destroyed before the project context it refers to.
    std::unique_ptr<Engine::Di::SceneContext> scene;
};

TEST_F(AdBindingTest, WithoutAnAdNetworkTheSceneGetsTheEmulatorsManagers) {
    auto& c = StartScene(nullptr);
    // The casts look at the concrete class behind each interface, since a successful Resolve alone
    // wouldn't tell the emulator from the network's manager.
    EXPECT_NE(std::dynamic_pointer_cast<Ads::Emulator::BannerAdManagerEmulator>(c.Resolve<Ads::IBannerManager>()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Ads::BannerWrapper>(c.Resolve<Ads::IBannerWrapper>()), nullptr);
    EXPECT_EQ(c.Resolve<Ads::IInterstitialManager>()->GetAdType(), Ads::EAdType::Interstitial);
    EXPECT_EQ(c.Resolve<Ads::IRewardVideoManager>()->GetSdkType(), Ads::ESdkType::Emulator);
    // TryResolve gives null for a missing binding, which shows that the network's own settings
    // were not bound either.
    EXPECT_EQ(c.TryResolve<Ads::Appodeal::AppodealSettings>(), nullptr);
}

TEST_F(AdBindingTest, ARewardedVideoBoughtByTheStickCreditsOneUse) {
    auto& c = StartScene(nullptr);
    auto journal = std::make_shared<Journal>();
    // Subscribed before StartAds, or the first Preload signal would be missed.
    AdsTest::SignalRecorder signals(c.Bus(), journal);
    StartAds(c);
    Step(2);  // the emulator's load answers

    BuyAStickUse(c);
    EXPECT_EQ(playerSettings->settings->StickCount, 1);
    // One completed video means one save, so a reward callback run twice would fail here.
    EXPECT_EQ(playerSettings->saves, 1);

    BuyAStickUse(c);  // the next video is still loading: nothing is shown, nothing earned
    EXPECT_EQ(playerSettings->settings->StickCount, 1);

    // Gives the load begun after the first close time to answer, so the third attempt can show a
    // video.
    Step(2);
    BuyAStickUse(c);
    EXPECT_EQ(playerSettings->settings->StickCount, 2);
    for (const Ads::SignalAd& signal : signals.signals) EXPECT_EQ(signal.AdType, Ads::EAdType::Video);
    // The wrapper loads the next video quietly after the first close, and the menu shows through the
    // manager, so only the first video is announced.
    EXPECT_EQ(*journal, (Journal{"signal Preload", "signal Loaded", "signal Open", "signal Complete", "signal Close"}));
}

TEST_F(AdBindingTest, TheSceneEndingDropsTheEmulatorsPendingLoads) {
    auto& c = StartScene(nullptr);
    StartAds(c);
    // Makes sure a load is really pending; without it the zero below would prove nothing.
    EXPECT_GT(scheduler->ActiveTimerCount(), 0u);
    scene->Dispose();
    EXPECT_EQ(scheduler->ActiveTimerCount(), 0u);
    // The scene is freed and then 20 more frames run, so a callback still pointing at a destroyed
    // manager would get its chance to fire.
    scene.reset();
    Step(5);
}

TEST_F(AdBindingTest, WithAnAdNetworkTheInstallerSetsItUpAndBindsItsManagers) {
    auto network = std::make_shared<AdsTest::RecordingAppodealNetwork>();
    auto& c = StartScene(network, [](Engine::Di::DiContainer& more) {
        more.Bind<Ads::Appodeal::IAttributionIdSource>().FromInstance(std::make_shared<AttributionId>()).AsSingle();
    });
    // Compared as a whole list, so a missing, extra or reordered call fails. These calls are
    // recorded while the scene initializes, before a test resolves any manager.
    EXPECT_EQ(network->calls, (std::vector<std::string>{"SetTesting False", "SetLogLevel 0", "DisableLocationPermissionCheck",
                                                        "DisableWriteExternalStoragePermissionCheck", "SetSmartBanners False",
                                                        "SetTabletBanners False"}));
    EXPECT_NE(std::dynamic_pointer_cast<Ads::Appodeal::AppodealBannerManager>(c.Resolve<Ads::IBannerManager>()), nullptr);
    EXPECT_NE(c.TryResolve<Ads::Appodeal::AppodealInterstitialManager>(), nullptr);
    EXPECT_NE(c.TryResolve<Ads::Appodeal::AppodealRewardVideoManager>(), nullptr);
    EXPECT_EQ(c.Resolve<Ads::Appodeal::AppodealSettings>()->AdTypes, 135);

    // Cleared so that the next comparison holds only what Configure causes.
    network->calls.clear();
    c.Resolve<Ads::IBannerWrapper>()->Configure();
    // The number matches AdTypes above, and the attribution id follows once Initialize has been
    // called.
    EXPECT_EQ(network->calls, (std::vector<std::string>{"Initialize  135 False", "SetExtraData attribution_id af-7"}));
    EXPECT_NE(network->banner, nullptr);

    scene->Dispose();
    // Only the last call is compared, so other calls that disposal may record before it don't
    // matter.
    EXPECT_EQ(network->calls.back(), "Destroy 4");
}

}  // namespace
