#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/rx/Disposable.h"
#include "ui/framework/EWindowLayer.h"
#include "ui/framework/IUiElement.h"

namespace Ui::Framework {

// An element address: a window name and an element name, written "Window.Element".
struct Path {
  std::string Window;
  std::string Element;

  // Throws std::invalid_argument "[Path] Path to element not correct: <text>" unless the text
  // splits at "." (empty parts dropped) into exactly two parts.
  explicit Path(std::string_view text);
};

struct ElementData {
  std::string Name;
  IUiElement* Element = nullptr;
  // The engine object behind an element that is one, so that a destroyed element reads as gone.
  std::weak_ptr<const Engine::Core::Object> Owner;
  bool IsEngineObject = false;
};

// The addressable elements of one window, by name.
struct WindowData {
  std::string Name;
  std::map<std::string, ElementData> Elements;
};

// Keeps the element map of the layer's active window, for interface automation.
class UiMapperManager : public Engine::Di::IInitializable, public Engine::Rx::IDisposable {
 public:
  using Contracts = Engine::Di::Contracts<Engine::Di::IInitializable, Engine::Rx::IDisposable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::SignalBus>, EWindowLayer>;

  UiMapperManager(std::shared_ptr<Engine::Di::SignalBus> signalBus, EWindowLayer layer)
      : signalBus_(std::move(signalBus)), layer_(layer) {}

  void Initialize() override;
  void Dispose() override { disposables_.Dispose(); }

  [[nodiscard]] const std::optional<WindowData>& Current() const noexcept { return current_; }
  // The element of the path when its window is the active one and the element still exists;
  // null otherwise.
  [[nodiscard]] IUiElement* FindElement(const Path& path) const;
  void Highlight(const Path& path);
  void Reset(const Path& path);
  // Throws std::out_of_range when the path finds no element.
  [[nodiscard]] int GetElementId(const Path& path) const;

 private:
  std::shared_ptr<Engine::Di::SignalBus> signalBus_;
  EWindowLayer layer_;
  std::optional<WindowData> current_;
  Engine::Rx::CompositeDisposable disposables_;
};

}  // namespace Ui::Framework
