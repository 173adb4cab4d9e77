/*
 * Checks the parts of the window framework around the stack logic: the order and focus of a
 * window's views, the states of a single controller, finding elements by path, filtering touches,
 * and the moment the windows controller initialises. WindowTest binds its windows and calls Start
 * in its constructor, so each fixture test begins with an initialised context and resolves what it
 * needs from it. The installer test at the end makes a separate context for the Project layer,
 * because it has to choose the order of the bindings itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/ui/framework/WindowFixture.h"
#include "ui/framework/CustomGraphicRaycaster.h"
#include "ui/framework/UiMapperManager.h"

using namespace UiFrameworkTests;

namespace {

// Uses controllers 7, 8 and 9, which WindowTest binds along with their single windows, so only the
// window itself needs another binding. The order of the AddController calls decides the drawing
// order: the first one added ends up on top.
class ThreeViewWindow : public WindowBase {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit ThreeViewWindow(std::shared_ptr<Engine::Di::DiContainer> c) : WindowBase(std::move(c)) {}
  [[nodiscard]] std::string Name() const override { return "Three"; }

 protected:
  void AddControllers() override {
    AddController<TestController<7>>();
    AddController<TestController<8>>();
    AddController<TestController<9>>();
  }
};

// A named element of a view, as interface automation addresses it.
class Label final : public UiElementView {
 public:
  explicit Label(std::string name) : name_(std::move(name)) {}
  [[nodiscard]] std::string Name() const override { return name_; }
  void Highlight() override { ++highlights; }
  void Reset() override { highlights = 0; }
  int highlights = 0;

 private:
  std::string name_;
};

struct WindowTest : testing::Test, WindowFixture {
  WindowTest() {
    BindTestWindow<TestWindow<1>, 1>();
    BindTestWindow<TestWindow<7>, 7>();
    BindTestWindow<TestWindow<8>, 8>();
    BindTestWindow<TestWindow<9>, 9>();
    context.AddInstaller(std::make_shared<LambdaInstaller>([](Engine::Di::DiContainer& c) {
      UiBindExtensions::BindWindow<ThreeViewWindow>(c);
      c.BindInterfacesAndSelfTo<UiMapperManager>().AsSingle().WithArguments(EWindowLayer::Local);
    }));
    // Stays last, since the installers above have to be in the context before it initialises.
    Start();
  }
  // The tests count on getting the same instance from each call, as they read counters and views
  // that earlier calls have changed.
  template <int Id>
  TestController<Id>& Controller() {
    return *context.Container().Resolve<TestController<Id>>();
  }
};

}  // namespace

TEST_F(WindowTest, TheFirstControllersViewIsDrawnOnTopOfTheWindowsOthers) {
  auto window = context.Container().Resolve<ThreeViewWindow>();
  window->SetState(UiWindowState::IsActiveAndFocus);
  auto& children = canvas.transform();
  // Later siblings are drawn over earlier ones, so the view at last is the top one and the
  // expected order downwards is 7, 8, 9.
  const int last = children.childCount() - 1;
  EXPECT_EQ(children.GetChild(last), &Controller<7>().view().transform());
  EXPECT_EQ(children.GetChild(last - 1), &Controller<8>().view().transform());
  EXPECT_EQ(children.GetChild(last - 2), &Controller<9>().view().transform());
  // Focus belongs to the window as a whole: the bottom view's controller has it just like the top
  // one's.
  for (auto* c : {static_cast<IUiController*>(&Controller<7>()), static_cast<IUiController*>(&Controller<9>())}) {
    EXPECT_TRUE(c->IsActive());
    EXPECT_TRUE(c->InFocus());
  }
}

TEST_F(WindowTest, BackReturnsAControllerToItsDefaultAndStaysThere) {
  auto& controller = Controller<1>();
  // SetState and Back change the stored states and ProcessState applies the outcome, so it follows
  // each change. The counters run like this: the first state makes one show, Back makes one hide,
  // the second Back finds nothing and leaves hides at 1, and the new state makes the second show,
  // which its repetition does not raise to 3.
  controller.SetState(UiControllerState{true, true, 0});
  controller.ProcessState();
  EXPECT_TRUE(controller.view().IsShow());
  controller.Back();
  controller.ProcessState();
  EXPECT_FALSE(controller.IsActive());
  EXPECT_FALSE(controller.InFocus());
  EXPECT_FALSE(controller.view().sceneObject().activeSelf());
  controller.Back();  // no state left
  controller.ProcessState();
  EXPECT_FALSE(controller.IsActive());
  EXPECT_EQ(controller.hides, 1);
  // Applying the same state twice calls nothing the second time.
  controller.SetState(UiControllerState{true, false, 0});
  controller.ProcessState();
  controller.SetState(UiControllerState{true, false, 0});
  controller.ProcessState();
  EXPECT_EQ(controller.shows, 2);
}

TEST_F(WindowTest, AViewWithoutAParentIgnoresItsOrder) {
  auto& view = Controller<1>().view();
  view.SetParent(nullptr);
  view.SetOrder(0);
  EXPECT_EQ(view.transform().parent(), nullptr);
  view.SetParent(&canvas.transform());
  // Order counts from the top while sibling indexes count from the bottom, so the largest order,
  // childCount - 1, lands at index 0.
  view.SetOrder(canvas.transform().childCount() - 1);
  EXPECT_EQ(view.transform().GetSiblingIndex(), 0);
}

TEST_F(WindowTest, TheMapperKnowsTheElementsOfTheActiveWindowByPath) {
  auto& view = Controller<1>().view();
  Label& ok = view.sceneObject().AddComponent<Label>("Ok");
  Engine::Core::SceneObject& hidden = engine.CreateObject("hidden");
  hidden.transform().SetParent(&view.transform(), false);
  hidden.AddComponent<Label>("Hidden");
  hidden.SetActive(false);
  auto mapper = context.Container().Resolve<UiMapperManager>();
  Open<TestWindow<1>>();
  ASSERT_TRUE(mapper->Current().has_value());
  EXPECT_EQ(mapper->Current()->Elements.size(), 1u);  // the inactive child's element is left out
  // The id is that of the scene object carrying the element, here the view's own object, not one
  // of the Label component.
  EXPECT_EQ(mapper->GetElementId(Path("W1.Ok")), view.sceneObject().GetInstanceID());
  mapper->Highlight(Path("W1.Ok"));
  EXPECT_EQ(ok.highlights, 1);
  EXPECT_EQ(mapper->FindElement(Path("W7.Ok")), nullptr);  // not the active window
  // Surplus dots are dropped, so this is a valid path of the parts W1 and Missing; the lookup
  // fails because the window has no such element.
  EXPECT_EQ(mapper->FindElement(Path("..W1..Missing.")), nullptr);
  engine.Destroy(ok);  // an element destroyed while its window is active is gone, not dangling
  // A frame passes before the lookup, so the element has to be gone by then, not already inside
  // the Destroy call.
  harness.StepFrames(1);
  EXPECT_EQ(mapper->FindElement(Path("W1.Ok")), nullptr);
  // A path needs exactly two non-empty parts, window and element: W1 has one, W1.Ok.More has three
  // and a row of dots has none.
  for (const char* bad : {"W1", "W1.Ok.More", "", "..."}) {
    try {
      Path path(bad);
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), std::string("[Path] Path to element not correct: ") + bad);
    }
  }
}

TEST_F(WindowTest, TheRaycasterFilterBlocksAllOrLetsOnlyListedObjectsBeTouched) {
  Engine::Ui::EventSystem events(engine);
  Engine::Core::SceneObject& below = ui.Canvas("Below", -1);
  // Fills the screen on a canvas sorted below the other, so a touch that the filtered canvas lets
  // through shows up as a click on this button.
  auto& under = ui.Widget<Engine::Ui::Button>(below, "under", {0, 0}, {1920, 1080});
  // The standard raycaster has to be off, or it would go on reporting the buttons whatever the
  // filter says.
  canvas.GetComponent<Engine::Ui::GraphicRaycaster>()->enabled(false);
  auto& filter = canvas.AddComponent<CustomGraphicRaycaster>();
  auto& a = ui.Widget<Engine::Ui::Button>(canvas, "a", {0, 0}, {100, 100});
  auto& b = ui.Widget<Engine::Ui::Button>(canvas, "b", {200, 0}, {100, 100});
  std::vector<std::string> clicked;
  Engine::Rx::CompositeDisposable subs;
  for (auto* button : {&under, &a, &b})
    subs.Add(button->onClick().Subscribe([&, button](const Engine::Rx::Unit&) { clicked.push_back(button->sceneObject().name()); }));
  UiFilterManager manager(std::shared_ptr<IUiFilter>(&filter, [](auto*) {}));
  // With only a listed, the tap at 50, 50 clicks a, while the one at 250, 50 lies on b and falls
  // through.
  manager.SetFilter({a.sceneObject().GetInstanceID()});
  events.Tap({50, 50});
  events.Tap({250, 50});  // b is filtered out: the touch reaches the canvas below
  // Blocking outranks the list: a is still listed, yet the same tap now goes to the button below.
  filter.BlockAll(true);
  events.Tap({50, 50});
  filter.BlockAll(false);
  manager.DropFilter();
  events.Tap({250, 50});
  EXPECT_EQ(clicked, (std::vector<std::string>{"a", "under", "under", "b"}));
}

namespace {

// Opens W1 from its own initialise: it works only when the windows controller has subscribed
// before, whatever the binding order.
class Opener final : public Engine::Di::IInitializable {
 public:
  using Contracts = Engine::Di::Contracts<Engine::Di::IInitializable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::SignalBus>>;
  explicit Opener(std::shared_ptr<Engine::Di::SignalBus> bus) : bus_(std::move(bus)) {}
  void Initialize() override { SignalExtensions::OpenWindow<TestWindow<1>>(*bus_, EWindowLayer::Project); }

 private:
  std::shared_ptr<Engine::Di::SignalBus> bus_;
};

struct InstallerCase {
  const char* name;
  std::function<void(Engine::Di::Context&)> install;
};

}  // namespace

TEST(WindowInstallers, TheWindowsControllerInitialisesBeforeEverythingElseOfItsContainer) {
  const InstallerCase cases[] = {
      {"SimpleUiInstaller",
       [](Engine::Di::Context& c) { c.AddInstaller(std::make_shared<SimpleUiInstaller>(EWindowLayer::Project)); }},
      {"BindWindowsController", [](Engine::Di::Context& c) {
         c.AddInstaller(std::make_shared<LambdaInstaller>([](Engine::Di::DiContainer& container) {
           UiBindExtensions::BindUiSignals(container, EWindowLayer::Project);
           UiBindExtensions::BindWindowsController<WindowsController>(container, EWindowLayer::Project);
         }));
       }}};
  for (const InstallerCase& c : cases) {
    SCOPED_TRACE(c.name);
    WindowFixture fixture;  // its own context stays unused
    Engine::Di::ProjectContext context;
    // Opener is bound ahead of the installer under test. If binding order alone decided, it would
    // initialise first and its open signal would come before the windows controller listens.
    context.AddInstaller(std::make_shared<LambdaInstaller>([&](Engine::Di::DiContainer& container) {
      container.Bind<Engine::Core::Engine>().FromInstance(
          std::shared_ptr<Engine::Core::Engine>(&fixture.engine, [](auto*) {}));
      container.BindInterfacesTo<Opener>().AsSingle();
    }));
    c.install(context);
    // The template must be registered before Initialize, because Opener already opens W1 there.
    fixture.engine.templates().Register("View1", [](Engine::Core::SceneObject& root) {
      root.AddComponent<TestView<1>>();
    });
    context.AddInstaller(std::make_shared<LambdaInstaller>([&](Engine::Di::DiContainer& container) {
      UiBindExtensions::BindUiView<TestController<1>, TestView<1>>(container, "View1", &fixture.canvas.transform());
      UiBindExtensions::BindWindow<TestWindow<1>>(container);
    }));
    context.Initialize();
    // One window on the stack shows that the signal sent during initialisation was received and
    // not lost.
    EXPECT_EQ(context.Container().Resolve<IWindowsController>()->Windows().size(), 1u);
    EXPECT_TRUE(context.Container().Resolve<TestController<1>>()->IsActive());
    // The announcements may go unheard.
    EXPECT_NO_THROW(SignalExtensions::BackWindow(context.Container().Bus(), EWindowLayer::Project));
    // Disposed here while the fixture, whose engine and canvas the bindings refer to, still
    // exists.
    context.Dispose();
  }
}
