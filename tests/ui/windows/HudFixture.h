/*
 * Stands up the game scene's HUD without real services, so that a test can send touches or signals
 * in and read back what was asked of the recording fakes. The constructor prepares the screen, the
 * canvas and the installers; Start then initializes the container and begins listening on its bus,
 * so tests call Start before they resolve anything. After that, events() feeds touches, Frames
 * moves time on, and results gather in log, videos, playerSettings and opened. The entity contexts
 * are one shared instance for the whole process, which is why they are reset at both ends of the
 * fixture's life.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/IInterstitialManager.h"
#include "ads/IRewardVideoManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/EventSystem.h"
#include "model/Contexts.h"
#include "shell/SignalInstaller.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LambdaInstaller.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/rules/RecordingServices.h"
#include "ui/framework/SignalOpenWindow.h"
#include "ui/framework/SimpleUiInstaller.h"
#include "ui/framework/UiBindExtensions.h"
#include "ui/windows/hud/GameSceneWindows.h"

namespace UiWindowsTests {

// The rewarded-video and interstitial managers of the ad network, writing down what they are
// asked; a test finishes a video with Finish.
class RecordingVideoManager final : public Ads::IRewardVideoManager, public Ads::IInterstitialManager {
 public:
  int shows = 0;
  // Holds one callback: a later Complete replaces an earlier one, so Finish rewards the latest
  // request. Finish does not clear it, so a second Finish would run the same callback again.
  std::function<void()> complete;

  void Finish() {
    if (complete) complete();
  }

  void Configure() override {}
  bool PreloadAutomatically() const override { return true; }
  void ListenState(Ads::AdStateCallback) override {}
  Ads::ESdkType GetSdkType() const override { return Ads::ESdkType::Emulator; }
  Ads::EAdType GetAdType() const override { return Ads::EAdType::Video; }
  // The callback is dropped, so whatever a caller leaves waiting on RequestAllow does not run in
  // these tests.
  void RequestAllow(std::shared_ptr<Ads::IAdRequest>, std::function<void()>) override {}
  bool IsAdsForbidden() const override { return false; }
  bool IsLoaded(std::shared_ptr<Ads::IAdRequest>) override { return true; }
  void Preload(std::shared_ptr<Ads::IAdRequest>) override {}
  // Both manager interfaces are bound to this one object, so rewarded and interstitial shows add
  // to the same count.
  void Show(std::shared_ptr<Ads::IAdRequest>) override { ++shows; }
  void Complete(std::function<void()> action) override { complete = std::move(action); }
};

template <class T>
std::shared_ptr<T> NotOwned(T& object) {
  // The empty deleter lets the container hold a shared_ptr to an object it must not delete. The
  // object has to outlive every copy of the pointer, as the engine in harness and the shared
  // contexts do.
  return std::shared_ptr<T>(&object, [](T*) {});
}

// The game scene's windows on the headless engine: one canvas in screen pixels holding the
// views as the game scene's composition makes them, the Local layer's windows controller (unless
// a test wants only the signals), the game's contexts and recording fakes of the services.
struct HudFixture {
  explicit HudFixture(bool landscape, bool withWindowsController = true) {
    // Entities left in the shared contexts by an earlier test would otherwise show up in this
    // one's counts.
    Contexts::sharedInstance().Reset();
    engine().screen().SetSize(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
    playerSettings->settings->OrientationType =
        landscape ? Shell::EOrientationType::Horizontal : Shell::EOrientationType::Vertical;
    canvas = &TestSupport::UiBuilder(engine()).Canvas();
    Ui::Windows::GameSceneWindows::RegisterTemplates(engine().templates());
    context.AddInstaller(std::make_shared<TestSupport::LambdaInstaller>([this, landscape, withWindowsController](
                                                                           Engine::Di::DiContainer& c) {
      c.Bind<Engine::Core::Engine>().FromInstance(NotOwned(engine()));
      Contexts& contexts = Contexts::sharedInstance();
      c.Bind<GameContext>().FromInstance(NotOwned(contexts.game()));
      c.Bind<ActionContext>().FromInstance(NotOwned(contexts.action()));
      c.Bind<InputContext>().FromInstance(NotOwned(contexts.input()));
      c.Bind<Shell::IPlayerSettingsService>().FromInstance(playerSettings);
      c.Bind<Analytics::IFirebaseHandler>().FromInstance(firebase);
      c.Bind<Ads::IRewardVideoManager>().FromInstance(std::static_pointer_cast<Ads::IRewardVideoManager>(videos));
      c.Bind<Ads::IInterstitialManager>().FromInstance(std::static_pointer_cast<Ads::IInterstitialManager>(videos));
      // The signals are bound here only when SimpleUiInstaller is left out below. Window requests
      // can then be fired and recorded in opened with no controller to act on them.
      if (!withWindowsController) Ui::Framework::UiBindExtensions::BindUiSignals(c, Ui::Framework::EWindowLayer::Local);
      Ui::Windows::GameSceneWindows::Bind(c, landscape, &canvas->transform());
    }));
    context.AddInstaller(std::make_shared<Shell::SignalInstaller>());
    if (withWindowsController)
      context.AddInstaller(std::make_shared<Ui::Framework::SimpleUiInstaller>(Ui::Framework::EWindowLayer::Local));
  }

  ~HudFixture() {
    // The subscription's callback writes to opened through this, so it is cut before the container
    // goes and before the members are destroyed.
    subscriptions.Dispose();
    context.Dispose();
    Contexts::sharedInstance().Reset();
  }

  void Start() {
    context.Initialize();
    // The bus belongs to the container, so the subscription follows Initialize; windows asked for
    // during Initialize are not in opened.
    subscriptions.Add(bus().Subscribe<Ui::Framework::SignalOpenWindow>(
        Ui::Framework::EWindowLayer::Local, [this](const Ui::Framework::SignalOpenWindow& signal) {
          // A request carries either a type or a plain name; the type wins when both are there.
          opened.emplace_back(signal.Type ? std::string(signal.Type->name()) : signal.Name);
        }));
  }

  Engine::Core::Engine& engine() { return harness.engine(); }
  Engine::Di::DiContainer& container() { return context.Container(); }
  Engine::Di::SignalBus& bus() { return context.Container().Bus(); }
  Engine::Ui::EventSystem& events() { return eventSystem; }
  template <class T>
  std::shared_ptr<T> Resolve() {
    return container().Resolve<T>();
  }
  void Frames(int n) { harness.StepFrames(n); }

  // The harness is declared first because eventSystem is built from its engine, and so it is also
  // destroyed last.
  TestSupport::EngineHarness harness;
  Engine::Ui::EventSystem eventSystem{harness.engine()};
  std::shared_ptr<RulesSupport::CallLog> log = std::make_shared<RulesSupport::CallLog>();
  std::shared_ptr<RulesSupport::RecordingPlayerSettingsService> playerSettings =
      std::make_shared<RulesSupport::RecordingPlayerSettingsService>(log);
  std::shared_ptr<RulesSupport::RecordingFirebaseHandler> firebase = std::make_shared<RulesSupport::RecordingFirebaseHandler>(log);
  std::shared_ptr<RecordingVideoManager> videos = std::make_shared<RecordingVideoManager>();
  Engine::Core::SceneObject* canvas = nullptr;
  Engine::Di::ProjectContext context;
  Engine::Rx::CompositeDisposable subscriptions;
  // The windows asked for on the Local layer, by class name.
  std::vector<std::string> opened;
};

}  // namespace UiWindowsTests
