#pragma once

#include <functional>
#include <memory>

#include "engine/core/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "ui/framework/UiView.h"

namespace Engine::Core {
class Animator;
class AudioSource;
class Engine;
}  // namespace Engine::Core
namespace Engine::Di {
class SignalBus;
}
namespace Engine::Ui {
class Slider;
class Text;
}  // namespace Engine::Ui
namespace Ads::Appodeal {
class IAppodealConsent;
}

namespace Shell {

class IPlayerSettingsService;

// The splash screen: the logo, the version and device texts, and the progress bar that fills
// once the ad-consent question has an answer and then starts the move to the game scene.
// Its parts are set by the splash scene's builder; Construct is its injection and runs what the
// view does when it is made.
class SplashView final : public Ui::Framework::UiView, public Engine::Rx::IDisposable {
public:
    static constexpr const char* Play = "play";
    // The loading root of the splash on screen, and what runs when its bar is full; both set
    // afresh by every splash, and a handle so an unloaded splash leaves nothing dangling.
    static Engine::Core::Handle<Engine::Core::SceneObject> LoadingRootStatic;
    static std::function<void()> CompleteLoadScene;
    // Per frame, on a bar from 0 to 1: full after 250 frames.
    static constexpr float ProgressStep = 0.004f;
    static constexpr int WaitFrames = 50;

    Engine::Ui::Text* TextVersion = nullptr;
    Engine::Ui::Text* Id = nullptr;
    Engine::Core::SceneObject* Logo = nullptr;
    Engine::Core::SceneObject* LoadingRoot = nullptr;
    Engine::Ui::Slider* progressBar = nullptr;
    Engine::Core::AudioSource* _source = nullptr;
    std::shared_ptr<Engine::Core::AudioClip> clip;
    Engine::Core::Animator* animator = nullptr;

    void Construct(std::shared_ptr<IPlayerSettingsService> playerSettingsService,
                   std::shared_ptr<Ads::Appodeal::IAppodealConsent> consent, std::shared_ptr<Engine::Di::SignalBus> signalBus);

    void Dispose() override;
    void OnDestroy() override { Dispose(); }

private:
    void OnWaitEnded();
    void StartLoading();
    void ProgressFrame();
    void Replace(Engine::Rx::DisposablePtr next);

    std::shared_ptr<IPlayerSettingsService> _playerSettingsService;
    std::shared_ptr<Ads::Appodeal::IAppodealConsent> _consent;
    std::shared_ptr<Engine::Di::SignalBus> _signalBus;
    Engine::Rx::DisposablePtr _disposable;
    Engine::Rx::DisposablePtr _progress;
};

}  // namespace Shell
