/*
 * Runs the splash as a chain of scheduled callbacks: a wait, the consent question if it is still
 * open, then a bar that fills frame by frame and ends in CompleteLoadScene. The bar counts frames
 * and measures no actual loading. _disposable holds the pending wait or consent subscription and
 * _progress the frame loop. Their callbacks capture a raw this, so Dispose must cancel both before
 * the view goes away.
 */
#include "shell/scenes/SplashView.h"

#include "ads/appodeal/IAppodealConsent.h"
#include "engine/core/Animator.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/rx/MainThreadScheduler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "ui/framework/SignalExtensions.h"
#include "ui/windows/project/ConsentWindow.h"

namespace Shell {


Engine::Core::Handle<Engine::Core::SceneObject> SplashView::LoadingRootStatic;
std::function<void()> SplashView::CompleteLoadScene;

void SplashView::Construct(std::shared_ptr<IPlayerSettingsService> playerSettingsService,
                           std::shared_ptr<Ads::Appodeal::IAppodealConsent> consent,
                           std::shared_ptr<Engine::Di::SignalBus> signalBus) {
    _playerSettingsService = std::move(playerSettingsService);
    _consent = std::move(consent);
    _signalBus = std::move(signalBus);
    Engine::Core::Engine& engine = this->engine();

    LoadingRootStatic = LoadingRoot;
    if (TextVersion != nullptr) TextVersion->text("App version:" + engine.application().version());
    if (Id != nullptr) Id->text("ID: " + engine.application().deviceUniqueIdentifier());
    const auto settings = _playerSettingsService->Settings();
    if (_source != nullptr) _source->volume(settings->SoundFxVolume);
    const bool landscape = settings->OrientationType == EOrientationType::Horizontal;
    if (LoadingRoot != nullptr)
        LoadingRoot->transform().localScale(landscape ? Engine::Core::Vector3(1, 1, 1) : Engine::Core::Vector3(1.7f, 1.7f, 1));
    if (Logo != nullptr)
        Logo->transform().localScale(landscape ? Engine::Core::Vector3(1, 1, 1) : Engine::Core::Vector3(2.5f, 2.5f, 1));
    Replace(engine.scheduler().AfterFrames(WaitFrames, [this] { OnWaitEnded(); }));
}

// The new handle is in place before the old one is disposed, so code run by that disposal already
// sees the new state. Passing null just cancels.
void SplashView::Replace(Engine::Rx::DisposablePtr next) {
    if (auto previous = std::exchange(_disposable, std::move(next))) previous->Dispose();
}

void SplashView::OnWaitEnded() {
    Replace(nullptr);
    // Any earlier answer counts, a refusal as much as an acceptance; only an empty optional opens
    // the window.
    if (_consent->Accepted().has_value()) {
        StartLoading();
        return;
    }
    // The first answer, whichever it is, starts the loading.
    Replace(_consent->OnComplete().Subscribe([this](const bool&) { StartLoading(); }));
    // Opened after subscribing, so even an immediate answer is caught.
    Ui::Framework::SignalExtensions::OpenWindow<Ui::Windows::ConsentWindow>(*_signalBus, Ui::Framework::EWindowLayer::Project);
}

void SplashView::StartLoading() {
    Replace(nullptr);
    if (_progress) return;  // one bar per splash
    if (LoadingRoot != nullptr) LoadingRoot->SetActive(true);
    if (Logo != nullptr) Logo->SetActive(false);
    if (animator != nullptr) animator->SetBool(Play, true);
    if (_source != nullptr && clip) _source->PlayOneShot(clip);
    // Waits one frame, then tests and fills once a frame.
    _progress = engine().scheduler().EveryFrames(1, [this] { ProgressFrame(); });
}

void SplashView::ProgressFrame() {
    // Repeated float steps need not add up to exactly 1, so this test depends on the slider
    // capping its value there. Without a bar the splash completes on the first tick.
    if (progressBar == nullptr || progressBar->value() == 1.0f) {
        // The loop is stopped before the callback runs, so one full bar starts one scene change.
        if (auto progress = std::exchange(_progress, nullptr)) progress->Dispose();
        if (CompleteLoadScene) CompleteLoadScene();
        return;
    }
    progressBar->value(progressBar->value() + ProgressStep);
}

// Can be called repeatedly: the first call empties both slots and later ones find nothing to
// cancel.
void SplashView::Dispose() {
    Replace(nullptr);
    if (auto progress = std::exchange(_progress, nullptr)) progress->Dispose();
}

}  // namespace Shell
