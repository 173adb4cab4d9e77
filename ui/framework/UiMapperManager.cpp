/*
 * Turns addresses such as Shop.Buy into elements of the layer's active window. Each active-window
 * signal builds a new map that replaces the last one, and the lookups read only that map. Elements
 * a window gains later are found after its next signal, and before the first signal nothing is
 * found.
 */
#include "ui/framework/UiMapperManager.h"

#include <stdexcept>
#include <vector>

#include "ui/framework/SignalActiveWindow.h"

namespace Ui::Framework {

Path::Path(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t dot = text.find('.', start);
    const std::size_t end = dot == std::string_view::npos ? text.size() : dot;
    // Empty parts are skipped, so Shop..Buy and .Shop.Buy. both give Shop and Buy, while Shop
    // alone or A.B.C throws.
    if (end > start) parts.emplace_back(text.substr(start, end - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() != 2) throw std::invalid_argument("[Path] Path to element not correct: " + std::string(text));
  Window = parts[0];
  Element = parts[1];
}

void UiMapperManager::Initialize() {
  disposables_.Add(signalBus_->Subscribe<SignalActiveWindow>(layer_, [this](const SignalActiveWindow& signal) {
    WindowData data{signal.Window->Name(), {}};
    for (IUiElement* element : signal.Window->GetUiElements()) {
      const std::string name = element->Name();
      ElementData entry{name, element, {}, false};
      if (const auto* object = dynamic_cast<const Engine::Core::Object*>(element)) {
        entry.Owner = object->weak_from_this();
        entry.IsEngineObject = true;
      }
      // When two elements share a name, the later one in the window's list replaces the earlier.
      data.Elements.insert_or_assign(name, std::move(entry));
    }
    current_ = std::move(data);
  }));
}

IUiElement* UiMapperManager::FindElement(const Path& path) const {
  if (!current_ || current_->Name != path.Window) return nullptr;
  const auto found = current_->Elements.find(path.Element);
  if (found == current_->Elements.end()) return nullptr;
  const ElementData& data = found->second;
  if (data.IsEngineObject) {
    // The owner is checked before the raw pointer is handed out: an expired or destroyed owner
    // makes the element count as gone.
    const auto owner = data.Owner.lock();
    if (!owner || owner->isDestroyed()) return nullptr;
  }
  return data.Element;
}

void UiMapperManager::Highlight(const Path& path) {
  if (IUiElement* element = FindElement(path)) element->Highlight();
}

void UiMapperManager::Reset(const Path& path) {
  if (IUiElement* element = FindElement(path)) element->Reset();
}

int UiMapperManager::GetElementId(const Path& path) const {
  IUiElement* element = FindElement(path);
  if (!element) throw std::out_of_range("[UiMapperManager] No element at " + path.Window + "." + path.Element);
  return element->Id();
}

}  // namespace Ui::Framework
