#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/DiException.h"
#include "ui/framework/EWindowLayer.h"
#include "ui/framework/SignalActiveWindow.h"
#include "ui/framework/SignalBackWindow.h"
#include "ui/framework/SignalCloseWindow.h"
#include "ui/framework/SignalFocusWindow.h"
#include "ui/framework/SignalOpenRootWindow.h"
#include "ui/framework/SignalOpenWindow.h"
#include "ui/framework/UiMapperManager.h"
#include "ui/framework/WindowBase.h"
#include "ui/framework/WindowState.h"
#include "ui/framework/WindowsController.h"

namespace Ui::Framework {

// Bindings of the window framework on a container.
class UiBindExtensions {
 public:
  UiBindExtensions() = delete;

  // What a view template's objects get before they wake (the shell's container injection).
  using ViewInjector = std::function<void(Engine::Di::DiContainer& container, Engine::Core::SceneObject& root)>;

  // The window signals of a layer; the three announcements may be fired with nobody listening.
  static void BindUiSignals(Engine::Di::DiContainer& container, EWindowLayer layer) {
    auto& bus = container.Bus();
    bus.DeclareSignal<SignalOpenWindow>(layer);
    bus.DeclareSignal<SignalOpenRootWindow>(layer);
    bus.DeclareSignal<SignalBackWindow>(layer);
    bus.DeclareSignal<SignalActiveWindow>(layer).OptionalSubscriber();
    bus.DeclareSignal<SignalFocusWindow>(layer).OptionalSubscriber();
    bus.DeclareSignal<SignalCloseWindow>(layer).OptionalSubscriber();
  }

  // The controller, single, to its interfaces and itself; its view, single, to its interfaces
  // and itself, made from the object template `viewPrefab` under `parent` (the layer's canvas)
  // and then deactivated, so that every view starts hidden after its wake-up ran.
  template <class TController, class TView>
  static void BindUiView(Engine::Di::DiContainer& container, std::string viewPrefab, Engine::Core::Transform* parent,
                         ViewInjector injector = {}) {
    container.BindInterfacesAndSelfTo<TController>().AsSingle();
    Engine::Core::Handle<Engine::Core::Transform> parentHandle(parent);
    auto create = [viewPrefab = std::move(viewPrefab), parentHandle, injector = std::move(injector)](
                      Engine::Di::DiContainer& c) -> std::shared_ptr<TView> {
      auto engine = c.template Resolve<Engine::Core::Engine>();
      Engine::Core::Engine::Injector inject;
      if (injector) inject = [&](Engine::Core::SceneObject& root) { injector(c, root); };
      Engine::Core::SceneObject& root = engine->Instantiate(viewPrefab, Engine::Core::Vectors::Zero,
                                                            Engine::Core::Quaternion(1, 0, 0, 0), parentHandle.Get(), inject);
      auto* view = root.GetComponentInChildren<TView>(true);
      if (!view) {
        engine->Destroy(root);
        throw Engine::Di::DiException("[UiBindExtensions] The view template " + viewPrefab + " has no " +
                                      Engine::Di::TypeNameOf<TView>());
      }
      root.SetActive(false);
      return std::static_pointer_cast<TView>(view->shared_from_this());
    };
    if constexpr (Engine::Di::HasContracts<TView>)
      container.BindInterfacesAndSelfTo<TView>().FromMethod(create).AsSingle();
    else
      container.Bind<TView>().FromMethod(create).AsSingle();
  }

  // A window, single, to its interfaces and itself, with its controllers added right after it
  // is built, and openable by type through SignalOpenWindow.
  template <class TWindow>
  static void BindWindow(Engine::Di::DiContainer& container) {
    static_assert(std::is_base_of_v<WindowBase, TWindow>, "BindWindow binds windows made of controllers");
    container.BindInterfacesAndSelfTo<TWindow>()
        .FromMethod([](Engine::Di::DiContainer& c) {
          auto window = c.template Instantiate<TWindow>();
          window->Construct();
          return window;
        })
        .AsSingle();
    container.Bind<IWindow>()
        .WithId(WindowsController::TypeBindingId(WindowType::Of<TWindow>()))
        .FromMethod([](Engine::Di::DiContainer& c) { return std::shared_ptr<IWindow>(c.template Resolve<TWindow>()); });
  }

  // The alternative to SimpleUiInstaller: the controller T first to initialise, its layer's
  // WindowState, and the element mapper of the layer.
  template <class T>
  static void BindWindowsController(Engine::Di::DiContainer& container, EWindowLayer layer) {
    container.BindExecutionOrder<T>(-1000);
    container.BindInterfacesTo<T>().AsSingle().WithArguments(layer).NonLazy();
    auto state = std::make_shared<WindowState>();
    container.Bind<IWindowState>().FromInstance(state);
    container.Bind<WindowState>().FromInstance(state).template WhenInjectedInto<T>();
    container.BindInterfacesAndSelfTo<UiMapperManager>().AsSingle().WithArguments(layer).NonLazy();
  }
};

}  // namespace Ui::Framework
