/*
 * Shows, hides, orders and searches a view through its scene object, testing isDestroyed first
 * because a view can outlive that object. Show and Hide switch the object and the flag before
 * calling OnShow or OnHide, so those hooks see the new state.
 */
#include "ui/framework/UiView.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace Ui::Framework {
namespace {

void CollectElements(Engine::Core::SceneObject& object, std::vector<IUiElement*>& out) {
  for (const auto& c : object.components())
    if (auto* element = dynamic_cast<IUiElement*>(c.get()); element && !c->isDestroyed()) out.push_back(element);
  for (int i = 0; i < object.transform().childCount(); ++i) {
    auto& child = object.transform().GetChild(i)->sceneObject();
    // Only children are tested for being active, not the starting object, so a hidden view still
    // lists its elements.
    if (child.activeSelf()) CollectElements(child, out);
  }
}

}  // namespace

void UiView::Show() {
  if (isDestroyed()) return;
  closeLatch_.Clear();
  sceneObject().SetActive(true);
  isShow_ = true;
  OnShow();
}

void UiView::Hide() {
  if (isDestroyed()) return;
  sceneObject().SetActive(false);
  isShow_ = false;
  OnHide();
}

std::vector<IUiElement*> UiView::GetUiElements() {
  std::vector<IUiElement*> elements;
  if (!isDestroyed()) CollectElements(sceneObject(), elements);
  return elements;
}

void UiView::SetOrder(int index) {
  if (isDestroyed()) return;
  Engine::Core::Transform* parent = transform().parent();
  if (!parent) return;
  // With four children, index 0 gives sibling place 3 and index 1 gives place 2.
  transform().SetSiblingIndex(parent->childCount() - 1 - index);
}

void UiView::SetParent(Engine::Core::Transform* parent) {
  if (!isDestroyed()) transform().SetParent(parent, false);
}

void UiView::Destroy() {
  if (!isDestroyed()) sceneObject().engine().Destroy(sceneObject());
}

int UiElementView::Id() const { return sceneObject().GetInstanceID(); }

}  // namespace Ui::Framework
