#pragma once

namespace Ui::Framework {

// What the windows controller asks of a window: shown or hidden, with or without focus.
struct UiWindowState {
  bool IsActive = false;
  bool InFocus = false;

  static const UiWindowState IsActiveAndFocus;
  static const UiWindowState IsActiveNotFocus;
  static const UiWindowState NotActiveNotFocus;

  friend bool operator==(const UiWindowState&, const UiWindowState&) = default;
};

inline const UiWindowState UiWindowState::IsActiveAndFocus{true, true};
inline const UiWindowState UiWindowState::IsActiveNotFocus{true, false};
inline const UiWindowState UiWindowState::NotActiveNotFocus{false, false};

// A window's state as one of its controllers gets it: with the controller's place in the
// window's order (0 is drawn on top).
struct UiControllerState {
  bool IsActive = false;
  bool InFocus = false;
  int Order = 0;

  friend bool operator==(const UiControllerState&, const UiControllerState&) = default;
};

}  // namespace Ui::Framework
