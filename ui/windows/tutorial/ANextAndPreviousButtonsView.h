#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/UiView.h"

namespace Ui::Windows {

// The base of paged views: a next and a previous button, each drawn faded and left untouchable
// at its end of the pages.
class ANextAndPreviousButtonsView : public Framework::UiView {
 public:
  Engine::Ui::Button* ButtonNext = nullptr;
  Engine::Ui::Button* ButtonPrevious = nullptr;

  void Awake() override;

  void SetNextActive(bool val) { SetActive(ButtonNext, _buttonNextImage, val); }
  void SetPreviousActive(bool val) { SetActive(ButtonPrevious, _buttonPreviousImage, val); }

 private:
  void SetActive(Engine::Ui::Button* button, Engine::Ui::Image* image, bool val) const;

  Engine::Ui::Image* _buttonNextImage = nullptr;
  Engine::Ui::Image* _buttonPreviousImage = nullptr;
  Engine::Core::Color _deactivatedColor;
};

}  // namespace Ui::Windows
