/*
 * Builds a real engine, canvas and container around the window framework, so that tests can open
 * windows by signal and watch what follows. The fixture's constructor queues the basic installers,
 * BindTestWindow adds a template, controller and window for one Id, and Start initialises the
 * context and begins to record announcements. Views, controllers and windows are templates on an
 * integer because bindings go by type, so each test window needs types of its own. Controllers
 * count their callbacks, while the fixture's list keeps the signals in order of arrival.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/UiBuilder.h"
#include "ui/framework/SignalActiveWindow.h"
#include "ui/framework/SignalCloseWindow.h"
#include "ui/framework/SignalExtensions.h"
#include "ui/framework/SignalFocusWindow.h"
#include "ui/framework/SimpleUiInstaller.h"
#include "ui/framework/UiBindExtensions.h"
#include "ui/framework/UiController.h"
#include "ui/framework/UiView.h"
#include "ui/framework/WindowBase.h"

namespace UiFrameworkTests {

using namespace Ui::Framework;

// A view that notes whether its engine wake-up ran (it runs although views start hidden).
template <int Id>
class TestView : public UiView {
 public:
  void Awake() override { awoken = true; }
  bool awoken = false;
};

// Counts the callbacks its window's states cause.
template <int Id>
class TestController : public UiController<TestView<Id>> {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<TestView<Id>>>;
  explicit TestController(std::shared_ptr<TestView<Id>> view) : UiController<TestView<Id>>(std::move(view)) {}
  TestView<Id>& view() { return *this->View; }

  int shows = 0;
  int hides = 0;
  // Holds one entry per OnHasFocus call, oldest first, so a test can check the whole sequence:
  // opened, covered and uncovered reads true, false, true.
  std::vector<bool> focus;

 protected:
  void OnShow() override { ++shows; }
  void OnHide() override { ++hides; }
  void OnHasFocus(bool inFocus) override { focus.push_back(inFocus); }
};

// A window of one controller, named "W<Id>" unless given a name, marked by Marks.
template <int Id, class... Marks>
class TestWindow : public WindowBase, public Marks... {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit TestWindow(std::shared_ptr<Engine::Di::DiContainer> c) : WindowBase(std::move(c)) {}
  [[nodiscard]] std::string Name() const override { return "W" + std::to_string(Id); }

 protected:
  void AddControllers() override { AddController<TestController<Id>>(); }
};

class LambdaInstaller final : public Engine::Di::Installer {
 public:
  explicit LambdaInstaller(std::function<void(Engine::Di::DiContainer&)> install) : install_(std::move(install)) {}

 protected:
  // Runs the stored callable when bindings are installed, not when the installer is made, so
  // whatever it captured by reference must still exist then.
  void InstallBindings() override { install_(Container()); }

 private:
  std::function<void(Engine::Di::DiContainer&)> install_;
};

// An engine with a canvas and a project context holding the Local layer's window framework;
// tests add their windows with Bind before Start.
struct WindowFixture {
  WindowFixture() {
    engine.screen().SetSize(1920, 1080);
    context.AddInstaller(std::make_shared<LambdaInstaller>([this](Engine::Di::DiContainer& c) {
      // The harness owns the engine, so this shared pointer gets a deleter that does nothing; the
      // default one would delete the engine when the last copy goes.
      c.Bind<Engine::Core::Engine>().FromInstance(std::shared_ptr<Engine::Core::Engine>(&engine, [](auto*) {}));
    }));
    context.AddInstaller(std::make_shared<SimpleUiInstaller>(EWindowLayer::Local));
  }

  // Binds window W<Id> with its controller and a view made from the template "View<Id>".
  template <class TWindow, int Id>
  void BindTestWindow() {
    const std::string name = "View" + std::to_string(Id);
    engine.templates().Register(name, [](Engine::Core::SceneObject& root) {
      Engine::Ui::RectTransform::Of(root);
      root.AddComponent<TestView<Id>>();
    });
    // The name is captured by value because the closure outlives this call.
    context.AddInstaller(std::make_shared<LambdaInstaller>([this, name](Engine::Di::DiContainer& c) {
      UiBindExtensions::BindUiView<TestController<Id>, TestView<Id>>(c, name, &canvas.transform());
      UiBindExtensions::BindWindow<TWindow>(c);
    }));
  }

  void Start() {
    context.Initialize();
    auto& bus = context.Container().Bus();
    // Subscribing comes after Initialize, so signals fired during initialisation are not recorded.
    // An entry is a kind and a window name, such as active:W1.
    subscriptions.Add(bus.Subscribe<SignalActiveWindow>(EWindowLayer::Local, [this](const SignalActiveWindow& s) {
      announced.push_back("active:" + s.Window->Name());
    }));
    subscriptions.Add(bus.Subscribe<SignalFocusWindow>(EWindowLayer::Local, [this](const SignalFocusWindow& s) {
      announced.push_back("focus:" + s.Window->Name());
    }));
    subscriptions.Add(bus.Subscribe<SignalCloseWindow>(EWindowLayer::Local, [this](const SignalCloseWindow& s) {
      announced.push_back("close:" + s.Window->Name());
    }));
  }

  template <class TWindow>
  void Open() {
    SignalExtensions::OpenWindow<TWindow>(context.Container().Bus(), EWindowLayer::Local);
  }
  void Back() { SignalExtensions::BackWindow(context.Container().Bus(), EWindowLayer::Local); }

  // Declaration order matters here: engine comes from harness, ui needs engine and canvas comes
  // from ui. Destruction runs backwards, so the context goes before the harness that owns its
  // engine.
  TestSupport::EngineHarness harness;
  Engine::Core::Engine& engine = harness.engine();
  TestSupport::UiBuilder ui{engine};
  Engine::Core::SceneObject& canvas = ui.Canvas("GameCanvas");
  Engine::Di::ProjectContext context;
  Engine::Rx::CompositeDisposable subscriptions;
  std::vector<std::string> announced;
};

}  // namespace UiFrameworkTests
