#pragma once

// The game's windows that the game rules open by type. The windows themselves are defined with
// the game's screens; opening one needs only its declaration (see WindowType).
namespace Ui::Windows {

class TutorialWindow;
class GameHudWindow;
class RateAppWindow;
class ScoreWindow;
// Left from the trick-taking game; nothing installs the system that opens it.
class WinnerOrLooserWindow;

}  // namespace Ui::Windows
