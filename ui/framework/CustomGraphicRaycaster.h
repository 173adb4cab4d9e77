#pragma once

#include <memory>
#include <vector>

#include "engine/ui/GraphicRaycaster.h"
#include "ui/framework/IUiFilter.h"

namespace Ui::Framework {

// The canvas raycaster with a filter on top: with BlockAll nothing of the canvas is hit;
// with a filter only the listed objects are (hits on others pass to what lies below).
class CustomGraphicRaycaster final : public Engine::Ui::GraphicRaycaster, public IUiFilter {
 public:
  void Raycast(const Engine::Core::Vector2& screenPoint, std::vector<Engine::Ui::RaycastResult>& results) override;

  [[nodiscard]] bool BlockAll() const override { return blockAll_; }
  void BlockAll(bool value) override { blockAll_ = value; }
  void SetFilter(const std::vector<int>& instanceIds) override;
  void DropFilter() override { _filter.clear(); }

  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override {
    return std::make_shared<CustomGraphicRaycaster>(*this);
  }

 private:
  bool blockAll_ = false;
  std::vector<int> _filter;
};

// Forwards filter requests to the interface's filter.
class UiFilterManager {
 public:
  explicit UiFilterManager(std::shared_ptr<IUiFilter> filter) : filter_(std::move(filter)) {}
  void SetFilter(const std::vector<int>& instanceIds) { filter_->SetFilter(instanceIds); }
  void DropFilter() { filter_->DropFilter(); }

 private:
  std::shared_ptr<IUiFilter> filter_;
};

}  // namespace Ui::Framework
