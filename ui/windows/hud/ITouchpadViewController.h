#pragma once

namespace Ui::Windows {

// The gate of the game HUD's full-screen touch surface: while it is open, the touches of the
// first finger become Input entities. Closed after construction.
class ITouchpadViewController {
 public:
  virtual ~ITouchpadViewController() = default;
  virtual void SetActive(bool value) = 0;
};

}  // namespace Ui::Windows
