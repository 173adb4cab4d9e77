/*
 * Sets up what the dialog tests share: a headless engine, a canvas, the window framework on one
 * layer, and recording fakes that write to a single call log. The constructor adds the services,
 * the signals, the window framework and a plain Hud window; a test adds its own bindings with
 * Install and then calls Start. Open, Back and Tap each act and then step one frame, so their
 * effect can be read right after the call. Because the fakes share one log, the order of calls
 * across different services can be checked too.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/IInterstitialManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "model/Contexts.h"
#include "shell/ISceneLoadingManager.h"
#include "shell/data/ICardsBase.h"
#include "shell/SignalInstaller.h"
#include "shell/save/SaveGameService.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LambdaInstaller.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/rules/RecordingServices.h"
#include "tests/ui/framework/WindowFixture.h"
#include "ui/framework/IWindowsController.h"
#include "ui/framework/SignalExtensions.h"
#include "ui/framework/SimpleUiInstaller.h"

namespace DialogsTests {

using RulesSupport::CallLog;

// Stands for the interstitial manager: writes "Interstitial Show" for a default request.
class RecordingInterstitial final : public Ads::IInterstitialManager {
 public:
  explicit RecordingInterstitial(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}
  void Show(std::shared_ptr<Ads::IAdRequest> adRequest) override {
    // Default means a request that exists but has neither a place nor a listener. A null request
    // is not default, and the short-circuit keeps it from being dereferenced.
    const bool empty = adRequest && !adRequest->GetPlace() && !adRequest->GetListener();
    _log->Add(empty ? "Interstitial Show" : "Interstitial Show (not a default request)");
  }
  // The callback is dropped, so nothing that waits for an interstitial to close will go on in
  // these tests.
  void Complete(std::function<void()>) override {}
  bool IsLoaded(std::shared_ptr<Ads::IAdRequest>) override { return true; }
  void Preload(std::shared_ptr<Ads::IAdRequest>) override {}
  void Configure() override {}
  bool PreloadAutomatically() const override { return false; }
  void ListenState(Ads::AdStateCallback) override {}
  Ads::ESdkType GetSdkType() const override { return Ads::ESdkType::Emulator; }
  Ads::EAdType GetAdType() const override { return Ads::EAdType::Interstitial; }
  void RequestAllow(std::shared_ptr<Ads::IAdRequest>, std::function<void()>) override {}
  bool IsAdsForbidden() const override { return false; }

 private:
  std::shared_ptr<CallLog> _log;
};

// Writes down each scene move.
class RecordingSceneLoading final : public Shell::ISceneLoadingManager {
 public:
  explicit RecordingSceneLoading(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}
  // Scene moves are only logged. No scene is loaded, so the fixture's container and windows stay
  // alive after a button asks for another scene.
  void LoadGameFromLoading() override { _log->Add("LoadGameFromLoading"); }
  void LoadLoadingFromSplash() override { _log->Add("LoadLoadingFromSplash"); }
  void LoadGameFromSplash() override { _log->Add("LoadGameFromSplash"); }
  void LoadSplashFromGame() override { _log->Add("LoadSplashFromGame"); }
  float GetProgress() override { return 0.0f; }
  void ExitGame() override { _log->Add("ExitGame"); }

 private:
  std::shared_ptr<CallLog> _log;
};

// Card backs of the given names and nothing else of a card set.
class NamedCardBacks final : public Shell::ICardsBase {
 public:
  explicit NamedCardBacks(const std::vector<std::string>& names) {
    // The textures have a name and a size of 256 by 360. Duplicate names are kept, so positions in
    // the vector match positions in the given list.
    for (const auto& name : names) _backs.push_back(std::make_shared<Engine::Core::Texture>(name, 256, 360));
  }
  // Returns null for every card, so this fake suits only windows that show card backs.
  TexturePtr GetCardTexture(Core::Cards::ECardRank, Core::Cards::ECardSuit) const override { return nullptr; }
  const std::vector<TexturePtr>& CardBacks() const override { return _backs; }
  int TotalCards() const override { return 52; }
  // Both prefab names are returned by reference, so they need a member to refer to; a local string
  // would be gone by the time the caller reads it.
  const std::string& DealCardsPrefab() const override { return _none; }
  const std::string& SpadeBreakPrefab() const override { return _none; }

 private:
  std::vector<TexturePtr> _backs;
  std::string _none;
};

// The HUD under the game's windows.
using Hud = UiFrameworkTests::TestWindow<1>;

// The game scene's windows on the headless engine in one orientation: a pixel canvas of the
// screen's size, the Local layer's window framework, the entity contexts, the save-game service
// over real files (through the recording journal), and recording fakes of the settings, audio,
// ads and event logger. Tests install their windows, Start, then tap their way through them.
struct DialogsFixture {
  explicit DialogsFixture(bool horizontal, Ui::Framework::EWindowLayer windowLayer = Ui::Framework::EWindowLayer::Local)
      : layer(windowLayer) {
    // The size is set before the canvas is used by any view: 1920 by 1080 for landscape, the two
    // swapped for portrait.
    engine.screen().SetSize(horizontal ? 1920 : 1080, horizontal ? 1080 : 1920);
    // A fresh settings object gives each test the same starting values; the next lines then set
    // the ones the dialogs show.
    settings->settings = std::make_shared<Shell::PlayerSettings>();
    settings->settings->OrientationType =
        horizontal ? Shell::EOrientationType::Horizontal : Shell::EOrientationType::Vertical;
    // The two volumes differ from each other, so a dialog that swapped music and effects would be
    // noticed.
    settings->settings->MusicVolume = 0.4f;
    settings->settings->SoundFxVolume = 0.7f;
    // The recorder passes its work to a real save service, which keeps its files under the
    // harness's data path.
    saver->files = std::make_shared<Shell::SaveGameService>(harness.dataPath());
    context.AddInstaller(std::make_shared<TestSupport::LambdaInstaller>([this](Engine::Di::DiContainer& c) {
      // The engine belongs to the harness, so the container gets a pointer whose deleter does
      // nothing.
      c.Bind<Engine::Core::Engine>().FromInstance(std::shared_ptr<Engine::Core::Engine>(&engine, [](auto*) {}));
      // Points at the game context but shares ownership of the whole Contexts object, so the
      // context stays valid for as long as the container holds it, even if the contexts member is
      // replaced.
      c.Bind<GameContext>().FromInstance(std::shared_ptr<GameContext>(contexts, &contexts->game()));
      c.Bind<ActionContext>().FromInstance(std::shared_ptr<ActionContext>(contexts, &contexts->action()));
      c.Bind<Shell::ISaverGameService>().FromInstance(saver);
      c.Bind<Shell::IPlayerSettingsService>().FromInstance(settings);
      c.Bind<Shell::IQarAudio>().FromInstance(audio);
      c.Bind<Ads::IInterstitialManager>().FromInstance(interstitial);
      c.Bind<Ads::IBannerWrapper>().FromInstance(banner);
      c.Bind<Analytics::IFirebaseHandler>().FromInstance(firebase);
      c.Bind<Shell::ISceneLoadingManager>().FromInstance(sceneLoading);
    }));
    context.AddInstaller(std::make_shared<Shell::SignalInstaller>());
    context.AddInstaller(std::make_shared<Ui::Framework::SimpleUiInstaller>(layer));
    // The template's name has to match the "View1" given to BindUiView below, since the name is
    // the only link between the two.
    engine.templates().Register("View1", [](Engine::Core::SceneObject& root) {
      Engine::Ui::RectTransform::Of(root);
      root.AddComponent<UiFrameworkTests::TestView<1>>();
    });
    // The Hud goes through the same Install that tests use, so it is added ahead of whatever a
    // test installs later.
    Install([this](Engine::Di::DiContainer& c) {
      Ui::Framework::UiBindExtensions::BindUiView<UiFrameworkTests::TestController<1>, UiFrameworkTests::TestView<1>>(
          c, "View1", &canvas.transform());
      Ui::Framework::UiBindExtensions::BindWindow<Hud>(c);
    });
  }

  // Has to be called before Start, which initializes the context with the installers added so far.
  void Install(std::function<void(Engine::Di::DiContainer&)> install) {
    context.AddInstaller(std::make_shared<TestSupport::LambdaInstaller>(std::move(install)));
  }
  void Start() {
    context.Initialize();
    // One frame lets the work that waits for an update happen before the test looks at anything.
    engine.StepFrames(1);
  }
  Engine::Di::DiContainer& container() { return context.Container(); }
  template <class T>
  std::shared_ptr<T> Resolve() {
    return context.Container().Resolve<T>();
  }
  template <class TWindow>
  void Open() {
    // The signal goes out on the fixture's own layer, the one its window controller was installed
    // for. A window must be bound through Install before it can be opened.
    Ui::Framework::SignalExtensions::OpenWindow<TWindow>(container().Bus(), layer);
    engine.StepFrames(1);
  }
  void Back() {
    Ui::Framework::SignalExtensions::BackWindow(container().Bus(), layer);
    engine.StepFrames(1);
  }
  // The names of the open windows, bottom first.
  std::vector<std::string> Windows() {
    std::vector<std::string> names;
    for (const auto& window : Resolve<Ui::Framework::IWindowsController>()->Windows()) names.push_back(window->Name());
    return names;
  }
  // A touch on the middle of the widget's rectangle, where the player sees it; it lands on
  // whatever is on top there.
  template <class TWidget>
  void Tap(TWidget* widget) {
    // A missing widget fails the test and returns from Tap alone; the calling test goes on.
    ASSERT_NE(widget, nullptr);
    const auto corners = Engine::Ui::RectTransform::Of(widget->sceneObject()).GetWorldCorners();
    // The middle lies halfway between opposite corners: (100, 200) and (300, 260) give (200, 230).
    // It is worked out at the time of the tap, so a widget still in motion is hit where it is now.
    const Engine::Core::Vector2 middle{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    events.Tap(middle);
    engine.StepFrames(1);
  }
  // Long enough for every dialog fade to end.
  void Settle() { engine.StepFrames(32); }

  Ui::Framework::EWindowLayer layer;
  TestSupport::EngineHarness harness;
  // From here on the order of declaration matters: engine refers into harness, ui and events are
  // built on engine, canvas comes from ui, and the fakes take log. Moving one above what it uses
  // would read an object not yet built.
  Engine::Core::Engine& engine = harness.engine();
  TestSupport::UiBuilder ui{engine};
  Engine::Core::SceneObject& canvas = ui.Canvas("GameCanvas");
  Engine::Ui::EventSystem events{engine};
  std::shared_ptr<Contexts> contexts = std::make_shared<Contexts>();
  std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
  std::shared_ptr<RulesSupport::RecordingSaverGameService> saver =
      std::make_shared<RulesSupport::RecordingSaverGameService>(log);
  std::shared_ptr<RulesSupport::RecordingPlayerSettingsService> settings =
      std::make_shared<RulesSupport::RecordingPlayerSettingsService>(log);
  std::shared_ptr<RulesSupport::RecordingAudio> audio = std::make_shared<RulesSupport::RecordingAudio>(log);
  std::shared_ptr<RecordingInterstitial> interstitial = std::make_shared<RecordingInterstitial>(log);
  std::shared_ptr<RulesSupport::RecordingBanner> banner = std::make_shared<RulesSupport::RecordingBanner>(log, "Banner");
  std::shared_ptr<RulesSupport::RecordingFirebaseHandler> firebase =
      std::make_shared<RulesSupport::RecordingFirebaseHandler>(log);
  std::shared_ptr<RecordingSceneLoading> sceneLoading = std::make_shared<RecordingSceneLoading>(log);
  // Declared last so that it is destroyed first, while the engine, the canvas and the fakes its
  // bindings refer to still exist.
  Engine::Di::ProjectContext context;
};

}  // namespace DialogsTests
