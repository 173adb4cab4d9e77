#pragma once

#include <string>
#include <utility>

#include "engine/di/SignalBus.h"
#include "ui/framework/EWindowLayer.h"
#include "ui/framework/SignalBackWindow.h"
#include "ui/framework/SignalOpenWindow.h"

namespace Ui::Framework {

// Opening and closing windows through the signal bus; the layer is the signal's identifier, so
// only that layer's windows controller hears it. The signals must be declared for the layer.
class SignalExtensions {
 public:
  SignalExtensions() = delete;

  template <class TWindow>
  static void OpenWindow(Engine::Di::SignalBus& bus, EWindowLayer layer) {
    OpenWindow(bus, WindowType::Of<TWindow>(), layer);
  }
  static void OpenWindow(Engine::Di::SignalBus& bus, WindowType type, EWindowLayer layer) {
    bus.Fire(SignalOpenWindow(type), layer);
  }
  static void OpenWindow(Engine::Di::SignalBus& bus, std::string name, EWindowLayer layer) {
    bus.Fire(SignalOpenWindow(std::move(name)), layer);
  }

  static void BackWindow(Engine::Di::SignalBus& bus, EWindowLayer layer) { bus.Fire(SignalBackWindow{}, layer); }
};

}  // namespace Ui::Framework
