#pragma once

namespace Shell {

// The project-wide moves between the splash, loading and game scenes, each as one chain of
// loading steps.
class ISceneLoadingManager {
 public:
  virtual ~ISceneLoadingManager() = default;
  virtual void LoadGameFromLoading() = 0;
  virtual void LoadLoadingFromSplash() = 0;
  virtual void LoadGameFromSplash() = 0;
  // Back to the splash scene, which builds the game scene again (the orientation reload).
  virtual void LoadSplashFromGame() = 0;
  // The running chain's progress, 0 to 1.
  [[nodiscard]] virtual float GetProgress() = 0;
  virtual void ExitGame() = 0;
};

}  // namespace Shell
