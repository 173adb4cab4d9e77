#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"
#include "engine/rx/Disposable.h"
#include "model/Contexts.h"
#include "presentation/types/TableSettings.h"
#include "rules/cards/CardKey.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/rules/RecordingServices.h"
#include "utils/IUiInitializable.h"

// The game scene's entity world on the headless engine: a project context with recording fakes of
// every service the rules call, a scene context with the spawn service and the game's installer,
// both run by the engine's frame loop. Frames are stepped by hand; frame n is the n-th bootstrap
// tick after initialisation.
namespace RulesSupport {

class RulesHarness {
 public:
  RulesHarness();
  ~RulesHarness();
  RulesHarness(const RulesHarness&) = delete;
  RulesHarness& operator=(const RulesHarness&) = delete;

  // Set up before Start.
  std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
  std::shared_ptr<RecordingSaverGameService> saver = std::make_shared<RecordingSaverGameService>(log);
  std::shared_ptr<RecordingPlayerSettingsService> playerSettings = std::make_shared<RecordingPlayerSettingsService>(log);
  std::shared_ptr<FixedGameSettingsBase> gameSettings = std::make_shared<FixedGameSettingsBase>();
  std::shared_ptr<NamedPrefabsBase> prefabs = std::make_shared<NamedPrefabsBase>();
  std::shared_ptr<CountingCardsBase> cardsBase = std::make_shared<CountingCardsBase>();
  std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>(log);
  std::shared_ptr<RecordingBanner> bannerManager = std::make_shared<RecordingBanner>(log, "BannerManager");
  std::shared_ptr<RecordingBanner> bannerWrapper = std::make_shared<RecordingBanner>(log, "BannerWrapper");
  std::shared_ptr<RecordingFirebaseHandler> firebase = std::make_shared<RecordingFirebaseHandler>(log);
  std::shared_ptr<RecordingTouchpad> touchpad = std::make_shared<RecordingTouchpad>(log);
  std::shared_ptr<FixedMatchModeService> matchMode = std::make_shared<FixedMatchModeService>();
  // The table's layout: seven card places, four foundations, four upper-deck places.
  Core::Models::TableSettings layout;
  // The deck before the shuffle draws nothing: with the default the deal's order is C2 .. SA.
  std::function<int(int)> deckDraw = [](int n) { return n - 1; };
  // The table's real views (cards, deck, places, camera and table view, from the game's templates)
  // in place of the test views; the table's anchors and the camera keep the layout above, so that
  // a scenario takes the same frames either way.
  bool realViews = false;
  // The user-interface controllers bound in the game scene, in binding order.
  std::vector<std::shared_ptr<::Utils::IUiInitializable>> uiInitializables;
  // More of the game scene's installers (its windows, say), installed before the game's own.
  std::vector<std::shared_ptr<Engine::Di::Installer>> sceneInstallers;

  // The saved game goes on to the files of folder through the real save service (set up before
  // Start); what the service holds is then read back by a fresh one, as the next start does.
  void SaveToFiles(const std::filesystem::path& folder);

  // Builds and initialises both contexts; the first Frames(1) is frame 1.
  void Start();
  void Frames(int n) { _engine.StepFrames(n); }
  // Start, then the frames of the deal until its first undo snapshot is taken and every card lies
  // still; false when the watchdog ran out.
  bool StartDealt();
  // Steps frames until done holds, at most limit of them (the watchdog); true when done held.
  bool FramesUntil(const std::function<bool()>& done, int limit);
  // The frames stepped since Start.
  [[nodiscard]] int frame() const noexcept { return _frame; }
  // Ends the scene as the scene loader does.
  void Stop();

  [[nodiscard]] Engine::Core::Engine& engine() noexcept { return _engine.engine(); }
  [[nodiscard]] TestSupport::LogRecorder& engineLog() noexcept { return _engine.log(); }
  [[nodiscard]] Engine::Di::DiContainer& scene() { return _scene->Container(); }
  [[nodiscard]] Engine::Di::DiContainer& project() { return _project->Container(); }
  [[nodiscard]] Contexts& contexts() { return Contexts::sharedInstance(); }
  [[nodiscard]] GameContext& game() { return contexts().game(); }
  [[nodiscard]] ActionContext& action() { return contexts().action(); }
  // The windows opened on the Local layer, by class name, in order; "Back" for a window closed.
  [[nodiscard]] const std::vector<std::string>& windows() const noexcept { return _windows; }
  // The Local layer as a window stack: an open puts the window on top, a back closes the top one.
  // The game HUD is the bottom of the game scene's stack; a back that would close it (or find the
  // stack empty) is a stray back and is written down in strayBacks, naming the frame.
  [[nodiscard]] const std::vector<std::string>& openWindows() const noexcept { return _openWindows; }
  [[nodiscard]] const std::vector<std::string>& strayBacks() const noexcept { return _strayBacks; }
  [[nodiscard]] int signalCount(const std::string& name) const;

  // The live cards, in creation order.
  [[nodiscard]] std::vector<GameEntity*> Cards();
  [[nodiscard]] std::vector<GameEntity*> Stacks();
  [[nodiscard]] std::vector<GameEntity*> Foundations();
  [[nodiscard]] GameEntity* Card(const Core::Cards::CardKey& key);
  // The screen point through which the camera sees a world point.
  [[nodiscard]] glm::vec2 ScreenOf(const glm::vec3& world);
  // A tap at a world point, then the frames until every card rests again; false when the watchdog
  // ran out.
  bool TapAndSettle(const glm::vec3& world);
  // Steps frames until the next autosave writes the table (at most three of its intervals); false
  // when none came.
  bool NextAutosave();
  // Touches as the touch surface makes them, aimed at world points.
  void PointerDown(const glm::vec3& world);
  void Drag(const glm::vec3& world);
  void PointerUp(const glm::vec3& world);
  // The cards of a stack from the bottom up.
  [[nodiscard]] std::vector<GameEntity*> StackCards(GameEntity* stack);
  [[nodiscard]] int CardsInStacks();
  // No card is on its way anywhere.
  [[nodiscard]] bool CardsResting();
  // All 28 cards of the seven stacks are dealt.
  [[nodiscard]] bool DealDone() { return CardsInStacks() == 28; }

 private:
  TestSupport::EngineHarness _engine;
  std::shared_ptr<Engine::Di::ProjectContext> _project;
  std::shared_ptr<Engine::Di::SceneContext> _scene;
  std::vector<Engine::Rx::DisposablePtr> _registrations;
  std::vector<std::string> _windows;
  std::vector<std::string> _openWindows;
  std::vector<std::string> _strayBacks;
  std::vector<std::string> _signals;
  int _frame = 0;
};

}  // namespace RulesSupport
