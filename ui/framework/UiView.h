#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "ui/framework/DialogCloseLatch.h"
#include "ui/framework/IUiView.h"

namespace Ui::Framework {

// One interface object on a canvas: shown by activating its object, hidden by deactivating it,
// layered by its place among its canvas siblings. Views are made from templates under their
// layer's canvas and start hidden; their engine wake-up (Awake) still runs when they are made,
// which is where a view takes its own parts. A dialog view's buttons close through its one
// close latch, cleared whenever the view is shown. Once the engine has destroyed its object,
// a view does nothing.
class UiView : public Engine::Core::Behaviour, public IUiView {
 public:
  [[nodiscard]] bool IsShow() const override { return isShow_; }
  void Show() override;
  void Hide() override;
  // Every element on the view's object and its active children.
  [[nodiscard]] std::vector<IUiElement*> GetUiElements() override;
  // Index 0 is the last sibling, drawn on top; a view without a parent ignores it.
  void SetOrder(int index) override;
  void SetParent(Engine::Core::Transform* parent) override;
  void Destroy() override;

  [[nodiscard]] DialogCloseLatch& CloseLatch() noexcept { return closeLatch_; }

  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override { return nullptr; }

 protected:
  virtual void OnShow() {}
  virtual void OnHide() {}

 private:
  bool isShow_ = false;
  DialogCloseLatch closeLatch_;
};

// An addressable element of a view; its id is its scene object's instance id.
class UiElementView : public Engine::Core::Behaviour, public IUiElement {
 public:
  [[nodiscard]] int Id() const override;
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override { return nullptr; }
};

}  // namespace Ui::Framework
