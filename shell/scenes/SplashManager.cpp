/*
 * Connects the splash and loading scenes to the scene manager. SplashInstaller hands the view its
 * services and binds SplashManager, whose Initialize prepares the screen and music and leaves a
 * callback that the view runs when its bar is full.
 */
#include "shell/scenes/SplashManager.h"

#include "ads/appodeal/IAppodealConsent.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/SignalBus.h"
#include "shell/scenes/SplashView.h"

namespace Shell {

void SplashManager::Initialize() {
    const bool landscape = _playerSettingsService->Settings()->OrientationType == EOrientationType::Horizontal;
    _engine->screen().orientation(landscape ? Engine::Core::ScreenOrientation::LandscapeLeft
                                            : Engine::Core::ScreenOrientation::Portrait);
    _qarAudio->PlayMusic(1);
    // The callback sits in a static member and can outlive this manager, so it holds only a weak
    // pointer and does nothing once the manager is gone.
    std::weak_ptr<SplashManager> weak = weak_from_this();
    SplashView::CompleteLoadScene = [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto root = SplashView::LoadingRootStatic) root->SetActive(false);
        self->_sceneLoadingManager->LoadGameFromSplash();
    };
}

void SplashInstaller::InstallBindings() {
    auto& container = Container();
    // Construct merely schedules the view's wait, so CompleteLoadScene can still be set
    // afterwards.
    _view.Construct(container.Resolve<IPlayerSettingsService>(), container.Resolve<Ads::Appodeal::IAppodealConsent>(),
                    container.Resolve<Engine::Di::SignalBus>());
    container.BindInterfacesAndSelfTo<SplashManager>().AsSingle().NonLazy();
}

void LoadingInstaller::InstallBindings() { Container().BindInterfacesAndSelfTo<LoadingManager>().AsSingle(); }

}  // namespace Shell
