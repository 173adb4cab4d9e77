/*
 * Switches the look and the touch response of two paging buttons together. Awake finds each
 * button's image once, so the button pointers must be set before it runs for the fading to work.
 */
#include "ui/windows/tutorial/ANextAndPreviousButtonsView.h"

#include "engine/core/SceneObject.h"

namespace Ui::Windows {

void ANextAndPreviousButtonsView::Awake() {
  if (ButtonNext) _buttonNextImage = ButtonNext->sceneObject().GetComponent<Engine::Ui::Image>();
  if (ButtonPrevious) _buttonPreviousImage = ButtonPrevious->sceneObject().GetComponent<Engine::Ui::Image>();
  // The same white as an active button, at 0.3 alpha.
  _deactivatedColor = Engine::Core::Color{1.0f, 1.0f, 1.0f, 0.3f};
}

void ANextAndPreviousButtonsView::SetActive(Engine::Ui::Button* button, Engine::Ui::Image* image, bool val) const {
  if (image) image->color(val ? Engine::Core::Color{1.0f, 1.0f, 1.0f, 1.0f} : _deactivatedColor);
  if (button) button->interactable(val);
}

}  // namespace Ui::Windows
