/*
 * Boots the game's rules in two dependency containers over one engine and lets a test drive them
 * frame by frame. The constructor fills in a layout, camera placement and prefab names that a test
 * may still change; Start reads them, registers the view templates, brings up the project
 * container, subscribes to its bus and then brings up the scene container. From there, pointer
 * calls create input entities, stepped frames let the systems act on them, and the queries read
 * the shared Contexts instance. Window and game signals end up as plain strings, which the tests
 * compare or count.
 */
#include "tests/support/rules/RulesHarness.h"

#include <algorithm>

#include "engine/core/BoxCollider.h"
#include "engine/core/Camera.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Installer.h"
#include "model/generated/GameMatcher.h"
#include "model/ContextsExtensions.h"
#include "rules/bootstrap/EcsInstaller.h"
#include "rules/setup/DeckRandomSource.h"
#include "rules/setup/SpawnService.h"
#include "rules/systems/EngineTimeProvider.h"
#include "rules/systems/UidGenerator.h"
#include "rules/utils/EcsCardUtils.h"
#include "shell/GameSignals.h"
#include "shell/SignalInstaller.h"
#include "shell/save/SaveGameService.h"
#include "tests/support/LambdaInstaller.h"
#include "tests/support/rules/TestViews.h"
#include "presentation/templates/TableTemplates.h"
#include "presentation/views/CameraView.h"
#include "presentation/views/TableView.h"
#include "engine/core/SpriteRenderer.h"
#include "shell/data/ITableForegroundBase.h"
#include "ui/framework/EWindowLayer.h"
#include "ui/framework/SignalBackWindow.h"
#include "ui/framework/SignalOpenWindow.h"

namespace RulesSupport {
namespace {

using TestSupport::LambdaInstaller;

// Adapts a plain function to the random interface, so that a test scripts each draw through
// deckDraw. The bound n goes through unchanged: with the default function Next(52) answers 51.
class DrawRandom final : public Core::Cards::IRandom {
 public:
  explicit DrawRandom(std::function<int(int)> draw) : _draw(std::move(draw)) {}
  int Next(int n) override { return _draw(n); }

 private:
  std::function<int(int)> _draw;
};

// glm takes the scalar part of a quaternion first, so 1, 0, 0, 0 is the identity and every place
// is unrotated.
Core::Utils::TransformInfo Place(float x, float y, float z) {
  return Core::Utils::TransformInfo(glm::vec3(x, y, z), glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
}

// Wraps an object that something else owns: the deleter does nothing, so dropping the last pointer
// leaves the object alone. The object must outlive all copies. For the engine this holds because
// _engine is declared before _project and _scene and is therefore destroyed after them.
template <class T>
std::shared_ptr<T> NotOwned(T& object) {
  return std::shared_ptr<T>(&object, [](T*) {});
}

// Copies the group's entities out and sorts them by creation index, so that "the i-th stack" means
// the same entity whatever order the group keeps. The pointers are borrowed from the context and
// are good only while the entities live.
std::vector<GameEntity*> Members(GameContext& game, const Engine::Ecs::Matcher& matcher) {
  std::vector<GameEntity*> members;
  game.GetGroup(matcher).GetEntities(members);
  std::sort(members.begin(), members.end(),
            [](const GameEntity* l, const GameEntity* r) { return l->creationIndex() < r->creationIndex(); });
  return members;
}

// Compared as text with the top of _openWindows, so it has to equal the string that the
// open-window subscription in Start records for the HUD.
constexpr const char* HudWindow = "Ui::Windows::GameHudWindow";

class FixedForegrounds final : public Shell::ITableForegroundBase {
 public:
  FixedForegrounds() {
    for (const char* name : {"Table/Green", "Table/Blue", "Table/Red", "Table/Wood"}) {
      auto texture = std::make_shared<const Engine::Core::Texture>(name, 1024, 1024);
      _sprites.push_back(std::make_shared<const Engine::Core::Sprite>(name, texture, 1024.0F, 1024.0F));
    }
  }
  const std::vector<std::shared_ptr<const Engine::Core::Sprite>>& TableForegrounds() const override { return _sprites; }

 private:
  std::vector<std::shared_ptr<const Engine::Core::Sprite>> _sprites;
};

// The real table view over anchors at the places of a layout.
void AddAnchors(Engine::Core::SceneObject& root, Ecs::Views::TableView& view, const Core::Models::TableSettings& layout) {
  // The parent is set first and the local position and rotation after it, so a layout place is
  // read relative to the table's root.
  const auto anchor = [&](const Core::Utils::TransformInfo& place) {
    Engine::Core::SceneObject& child = root.world().Create("Anchor", root.sceneHandle());
    child.transform().SetParent(&root.transform(), false);
    child.transform().localPosition(place.Position);
    child.transform().localRotation(place.Rotation);
    return Engine::Core::Handle<Engine::Core::Transform>(child.transform());
  };
  // Anchors are added in layout order, so index i in a view list is index i in the matching layout
  // list.
  for (const auto& place : *layout.CardPlaces) view.cardPlaces.push_back(anchor(place));
  for (const auto& place : *layout.Foundations) view.foundations.push_back(anchor(place));
  for (const auto& place : *layout.FromDeckPlaces) view.fromDeckPlaces.push_back(anchor(place));
  view.deckPlace = anchor(layout.DeckPlace);
}

}  // namespace

RulesHarness::RulesHarness() {
  layout.CardPlaces = std::make_shared<Core::Models::TransformList>();
  // The stacks stand ten units apart in the front row: x is 0, 10, 20 and so on up to 60, all at z
  // 0.
  for (int i = 0; i < 7; ++i) layout.CardPlaces->push_back(Place(10.0F * static_cast<float>(i), 0.0F, 0.0F));
  layout.Foundations = std::make_shared<Core::Models::TransformList>();
  for (int i = 0; i < 4; ++i) layout.Foundations->push_back(Place(10.0F * static_cast<float>(i), 0.0F, 30.0F));
  layout.FromDeckPlaces = std::make_shared<Core::Models::TransformList>();
  // The upper-deck places overlap, one unit apart: z is 20, 19, 18 and 17, all in the deck's
  // column at x -10.
  for (int i = 0; i < 4; ++i) layout.FromDeckPlaces->push_back(Place(-10.0F, 0.0F, 20.0F - static_cast<float>(i)));
  layout.DeckPlace = Place(-10.0F, 0.0F, 30.0F);
  gameSettings->settings->PutOnTableZThreshold = 2.0F;
  gameSettings->settings->PutOnTableYThreshold = 0.05F;
  // A camera high above the table looking straight down, seeing all of it.
  for (Shell::TransformVo* camera : {&gameSettings->settings->CameraVertTransform, &gameSettings->settings->CameraHorizTransform}) {
    // x 30 is the middle of the stacks' row (0 to 60) and z 15 lies halfway between the stacks and
    // the foundations. Both orientations get the same values, so a world point does not change its
    // screen point with the orientation's camera.
    camera->Position = glm::vec3(30.0F, 100.0F, 15.0F);
    camera->Rotation = glm::vec3(90.0F, 0.0F, 0.0F);
  }
  playerSettings->settings->FirstStart = false;
  // Start registers templates under these same names, so a name added here needs a template there
  // as well.
  prefabs->names = {"Camera", "Camera_Vert", "Table", "Table_Vert", "Deck", "Stack", "Foundation", "Card"};
  // Every game scene starts the counter afresh, as the scene loader leaves it.
  Ecs::UidGenerator::Clear();
}

// Takes things down in the reverse of Start. The scene goes first because its container is built
// on the project's. The subscriptions outlast it, so signals sent during its teardown are still
// recorded, and they end before the project that owns their bus. Without a Start there is nothing
// to dispose and each step is skipped.
RulesHarness::~RulesHarness() {
  Stop();
  for (const auto& registration : _registrations) registration->Dispose();
  if (_project) _project->Dispose();
  Ecs::UidGenerator::Clear();
}

void RulesHarness::SaveToFiles(const std::filesystem::path& folder) {
  saver->files = std::make_shared<Shell::SaveGameService>(folder);
}

void RulesHarness::Start() {
  Engine::Core::Engine& engine = _engine.engine();
  // Each object on its layer with a thin box to touch: the piles just below their cards, the table
  // below everything.
  const auto box = [](Engine::Core::SceneObject& root, const char* layer, const glm::vec3& center, const glm::vec3& size) {
    root.layer(Engine::Core::LayerMask::NameToLayer(layer));
    root.AddComponent<Engine::Core::BoxCollider>(center, size);
  };
  // With real views, Deck, Stack, Foundation and Card come from this call alone. The camera and
  // table templates below are registered by the harness in both modes, which keeps its own layout
  // in force.
  if (realViews) Ecs::Views::RegisterTableTemplates(engine.templates());
  for (const char* name : {"Camera", "Camera_Vert"}) {
    engine.templates().Register(name, [this](Engine::Core::SceneObject& root) {
      if (realViews) {
        root.AddComponent<Ecs::Views::CameraView>();
      } else {
        root.AddComponent<TestObjectView>();
      }
      // Added in both modes, since ScreenOf looks for this component on the camera entity's
      // object.
      auto& camera = root.AddComponent<Engine::Core::Camera>();
      camera.orthographicSize(100.0F);
    });
  }
  if (!realViews) {
    for (const char* name : {"Deck", "Stack", "Foundation"}) {
      // box and name are captured by value because both are locals of Start, while the engine
      // keeps the lambda after Start has returned.
      engine.templates().Register(name, [box, name](Engine::Core::SceneObject& root) {
        root.AddComponent<TestObjectView>();
        // The template's name doubles as the layer's name. The box is centred 0.05 below the
        // pile's origin and a card's box on the card's own origin, so seen from above a card at
        // the same place is met before its pile.
        box(root, name, glm::vec3(0.0F, -0.05F, 0.0F), glm::vec3(1.5F, 0.02F, 3.0F));
      });
    }
    engine.templates().Register("Card", [box](Engine::Core::SceneObject& root) {
      root.AddComponent<TestCardView>();
      box(root, "Card", glm::vec3(0.0F), glm::vec3(1.5F, 0.02F, 3.0F));
    });
  }
  for (const char* name : {"Table", "Table_Vert"}) {
    engine.templates().Register(name, [this, box](Engine::Core::SceneObject& root) {
      if (realViews) {
        auto& view = root.AddComponent<Ecs::Views::TableView>();
        AddAnchors(root, view, layout);
        view._frontMaterial = root.AddComponent<Engine::Core::SpriteRenderer>();
      } else {
        root.AddComponent<TestTableView>(layout, playerSettings);
      }
      // Centred under the camera's aim and large enough to lie beneath every place of the layout:
      // x from -45 to 105 and z from -35 to 65. At y -1 it is below the boxes of piles and cards,
      // so it is touched only where neither is in the way.
      box(root, "Table", glm::vec3(30.0F, -1.0F, 15.0F), glm::vec3(150.0F, 0.1F, 100.0F));
    });
  }

  _project = std::make_shared<Engine::Di::ProjectContext>();
  _project->AddInstaller(std::make_shared<Shell::SignalInstaller>());
  _project->AddInstaller(std::make_shared<LambdaInstaller>([this, &engine](Engine::Di::DiContainer& c) {
    c.Bind<Engine::Core::Engine>().FromInstance(NotOwned(engine));
    // The project's own time source: the scene's systems must not read it.
    c.BindInterfacesTo<Ecs::EngineTimeProvider>().AsSingle();
    c.Bind<Shell::ISaverGameService>().FromInstance(saver);
    c.Bind<Shell::IPlayerSettingsService>().FromInstance(playerSettings);
    c.Bind<Shell::IGameSettingsBase>().FromInstance(gameSettings);
    c.Bind<Shell::IPrefabsBase>().FromInstance(prefabs);
    c.Bind<Shell::ICardsBase>().FromInstance(cardsBase);
    c.Bind<Shell::IQarAudio>().FromInstance(audio);
    c.Bind<Shell::ITableForegroundBase>().FromInstance(
        std::static_pointer_cast<Shell::ITableForegroundBase>(std::make_shared<FixedForegrounds>()));
    // One recording class serves both banner bindings, so the casts say which interface each of
    // the two instances answers for.
    c.Bind<Ads::IBannerManager>().FromInstance(std::static_pointer_cast<Ads::IBannerManager>(bannerManager));
    c.Bind<Ads::IBannerWrapper>().FromInstance(std::static_pointer_cast<Ads::IBannerWrapper>(bannerWrapper));
    c.Bind<Analytics::IFirebaseHandler>().FromInstance(firebase);
    c.Bind<Ui::Windows::ITouchpadViewController>().FromInstance(touchpad);
    c.Bind<Ecs::IMatchModeService>().FromInstance(matchMode);
    // The subscriptions made after Install use this same Local identifier, so the declarations and
    // the subscriptions have to change together.
    c.Bus().DeclareSignal<Ui::Framework::SignalOpenWindow>(Ui::Framework::EWindowLayer::Local);
    c.Bus().DeclareSignal<Ui::Framework::SignalBackWindow>(Ui::Framework::EWindowLayer::Local);
  }));
  _project->Install();
  // The subscriptions sit between two steps on purpose: after Install, which declares the signals,
  // and before either context is initialised, so that signals sent during start-up are recorded
  // too.
  Engine::Di::SignalBus& bus = _project->Container().Bus();
  _registrations.push_back(bus.Subscribe<Ui::Framework::SignalOpenWindow>(
      Ui::Framework::EWindowLayer::Local, [this](const Ui::Framework::SignalOpenWindow& signal) {
        // A signal that carries a type is recorded under that type's name, any other under its
        // Name string. The same text goes into the history and onto the stack.
        _windows.emplace_back(signal.Type ? std::string(signal.Type->name()) : signal.Name);
        _openWindows.push_back(_windows.back());
      }));
  _registrations.push_back(bus.Subscribe<Ui::Framework::SignalBackWindow>(Ui::Framework::EWindowLayer::Local, [this] {
    // The history takes every back, stray or not; only the stack below tells them apart.
    _windows.emplace_back("Back");
    // The HUD is never popped. With the HUD and one window open, a first back leaves the HUD
    // alone; a second back changes nothing on the stack and adds a line to _strayBacks.
    if (_openWindows.empty() || _openWindows.back() == HudWindow) {
      _strayBacks.push_back("frame " + std::to_string(_frame) + ": back over " +
                            (_openWindows.empty() ? std::string("no window") : _openWindows.back()));
      return;
    }
    _openWindows.pop_back();
  }));
  _registrations.push_back(bus.Subscribe<Shell::Signals::SignalGameStart>([this] { _signals.emplace_back("SignalGameStart"); }));
  _registrations.push_back(bus.Subscribe<Shell::Signals::SignalRoundStart>([this] { _signals.emplace_back("SignalRoundStart"); }));
  _registrations.push_back(
      bus.Subscribe<Shell::Signals::SignalOpenInGameMenu>([this] { _signals.emplace_back("SignalOpenInGameMenu"); }));
  // The flag is part of the recorded text, so signalCount has to be asked for
  // "SignalOpenAutoCollectButton true" or "... false"; the bare name counts 0.
  _registrations.push_back(bus.Subscribe<Shell::Signals::SignalOpenAutoCollectButton>(
      [this](const Shell::Signals::SignalOpenAutoCollectButton& signal) {
        _signals.emplace_back(signal.View ? "SignalOpenAutoCollectButton true" : "SignalOpenAutoCollectButton false");
      }));
  _project->Initialize();
  _registrations.push_back(engine.RegisterContext(_project));

  // Built on the project's context, so the scene's systems can resolve the services bound there.
  _scene = std::make_shared<Engine::Di::SceneContext>(*_project);
  _scene->AddInstaller(std::make_shared<LambdaInstaller>([this](Engine::Di::DiContainer& c) {
    c.BindInterfacesTo<Ecs::SpawnService>().AsSingle();
    for (const auto& controller : uiInitializables) c.Bind<::Utils::IUiInitializable>().FromInstance(controller);
    // A copy, so changing deckDraw after Start has no effect on this scene. Each random source
    // made by the factory copies the function again: a counter held by value inside it starts over
    // with each source, while one held by reference carries on.
    auto draw = deckDraw;
    c.Bind<Ecs::DeckRandomSource>().FromInstance(std::make_shared<Ecs::DeckRandomSource>(Ecs::DeckRandomSource{
        [draw] { return std::unique_ptr<Core::Cards::IRandom>(std::make_unique<DrawRandom>(draw)); }}));
  }));
  for (const auto& installer : sceneInstallers) _scene->AddInstaller(installer);
  _scene->AddInstaller(std::make_shared<Ecs::EcsInstaller>("EcsInstaller"));
  _scene->Install();
  _scene->Initialize();
  _registrations.push_back(engine.RegisterContext(_scene));
  // Added after both contexts are initialised, so _frame is still 0 for everything recorded during
  // start-up.
  _registrations.push_back(engine.AddPhaseHook(Engine::Core::FramePhase::Tick, [this] { ++_frame; }));
}

// Waits in two stages, at most 80 frames for the dealt cards and the first history entry, then at
// most 20 until no card is flagged as dragged. If the first stage fails, the second is not run.
bool RulesHarness::StartDealt() {
  Start();
  return FramesUntil([&] { return DealDone() && !saver->cardHistory.empty(); }, 80) &&
         FramesUntil([&] { return !Ecs::Utils::EcsCardUtils::HasDraggedCards(game()); }, 20);
}

// The condition is tested before each step, so one that already holds costs no frame, and once
// more after the last step. A limit of 3 therefore steps at most 3 frames and tests at most 4
// times; a limit of 0 only tests.
bool RulesHarness::FramesUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Frames(1);
  }
  return done();
}

// Does nothing before Start or on a second call, so a test may stop the scene itself and the
// destructor can still call this. The project and the recorded lists stay readable afterwards.
void RulesHarness::Stop() {
  if (!_scene || _scene->isDisposed()) return;
  _scene->Dispose();
}

bool RulesHarness::TapAndSettle(const glm::vec3& world) {
  PointerDown(world);
  PointerUp(world);
  // This frame is needed before polling. The cards are normally at rest when the tap is made, so
  // CardsResting would hold at once and return before any system had seen the touch.
  Frames(1);
  return FramesUntil([&] { return CardsResting(); }, 60);
}

// Takes the present count first and waits for it to grow, so saves already in the log do not
// satisfy it.
bool RulesHarness::NextAutosave() {
  const int saves = log->Count("SaveCards");
  return FramesUntil([&] { return log->Count("SaveCards") > saves; }, 3 * 60);
}

int RulesHarness::signalCount(const std::string& name) const {
  return static_cast<int>(std::count(_signals.begin(), _signals.end(), name));
}

// Entities marked Destroyed are left out, as they can still be in the context when a test asks.
std::vector<GameEntity*> RulesHarness::Cards() {
  return Members(game(), GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}));
}

std::vector<GameEntity*> RulesHarness::Stacks() {
  return Members(game(), GameMatcher::AllOf({GameMatcher::CardStack()}).NoneOf({GameMatcher::Destroyed()}));
}

std::vector<GameEntity*> RulesHarness::Foundations() {
  return Members(game(), GameMatcher::AllOf({GameMatcher::Foundation()}).NoneOf({GameMatcher::Destroyed()}));
}

GameEntity* RulesHarness::Card(const Core::Cards::CardKey& key) {
  return ContextsExtensions::GetEntityWithCardKey(game(), key);
}

std::vector<GameEntity*> RulesHarness::StackCards(GameEntity* stack) {
  std::vector<GameEntity*> cards;
  for (GameEntity* card : Cards()) {
    // The stack flag is tested first, so owner() is read only on cards that lie in some stack; the
    // uid then picks out this one.
    if (card->isInStack() && card->owner()->Uid == stack->uid()->Value) cards.push_back(card);
  }
  // Sorting by order index puts the bottom card at index 0. Cards with equal indices come out in
  // no particular order.
  std::sort(cards.begin(), cards.end(),
            [](GameEntity* l, GameEntity* r) { return l->orderIndex()->Value < r->orderIndex()->Value; });
  return cards;
}

// Reaches the camera through the transform that its view stored on the camera entity, so it works
// only once that view is linked. The depth in screen.z is dropped.
glm::vec2 RulesHarness::ScreenOf(const glm::vec3& world) {
  const auto* camera = game().cameraEntity()->transform()->Value->sceneObject().GetComponent<Engine::Core::Camera>();
  const glm::vec3 screen = camera->WorldToScreenPoint(world);
  return glm::vec2(screen.x, screen.y);
}

// Each of the three adds one input entity and steps nothing; the rules react when frames run. The
// screen point is worked out at the call, with the camera as it stands then.
void RulesHarness::PointerDown(const glm::vec3& world) { contexts().input().CreateEntity()->AddPointerDown(ScreenOf(world)); }
void RulesHarness::Drag(const glm::vec3& world) { contexts().input().CreateEntity()->AddDrag(ScreenOf(world)); }
void RulesHarness::PointerUp(const glm::vec3& world) { contexts().input().CreateEntity()->AddPointerUp(ScreenOf(world)); }

// A card is on its way while it has a target transform. With no cards at all the answer is true,
// so before the deal this says nothing about progress.
bool RulesHarness::CardsResting() {
  for (GameEntity* card : Cards()) {
    if (card->hasTargetTransform()) return false;
  }
  return true;
}

// Counts by the stack flag over all stacks together. A full deal gives 1 + 2 + 3 + 4 + 5 + 6 + 7 =
// 28, the number DealDone waits for.
int RulesHarness::CardsInStacks() {
  int count = 0;
  for (GameEntity* card : Cards()) count += card->isInStack() ? 1 : 0;
  return count;
}

}  // namespace RulesSupport
