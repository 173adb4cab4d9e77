#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/di/SignalBus.h"
#include "ui/framework/SignalExtensions.h"

namespace Ecs {

// The input-blocking windows that the in-game menu opened before raising an aid (magic stick,
// shuffle), one per command. Each is closed exactly once: when its aid is done, or when one of its
// steps fails, so the player is never left without input and a second back never closes the window
// below it, the game HUD.
class BlockScreens {
 public:
  explicit BlockScreens(std::shared_ptr<Engine::Di::SignalBus> signalBus) : _signalBus(std::move(signalBus)) {}

  void Opened() noexcept { ++_open; }
  [[nodiscard]] bool anyOpen() const noexcept { return _open > 0; }

  // Closes the window of one running aid, when one is still open.
  void Close() {
    if (_open == 0) return;
    // Counted down first, so a failing listener of the back cannot make a second one.
    --_open;
    Ui::Framework::SignalExtensions::BackWindow(*_signalBus, Ui::Framework::EWindowLayer::Local);
  }

  // Runs one step of an aid. A step that throws closes the window first; the failure then goes on
  // to the caller's handler, which logs it.
  void Step(const std::function<void()>& step) {
    try {
      step();
    } catch (...) {
      Close();
      throw;
    }
  }

 private:
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  int _open = 0;
};

}  // namespace Ecs
