/*
 * Sets up the game scene's container: services and ad start-up in one installer, windows and their
 * canvas in another. Templates are registered with the engine beforehand through a static method,
 * while the bindings are made anew for every game scene. The player settings and the ad wrappers
 * come from outside these installers and must already be bound.
 */
#include "shell/scenes/GameInstaller.h"

#include "ads/AdRequest.h"
#include "analytics/IFirebaseHandler.h"
#include "analytics/sinks/AnalyticsSinks.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "presentation/animation/CardAnimationInstaller.h"
#include "rules/setup/SpawnService.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "ui/windows/hud/GameSceneWindows.h"
#include "ui/windows/project/ProjectTemplates.h"
#include "ui/windows/rate/RateTemplates.h"
#include "ui/windows/score/ScoreTemplates.h"
#include "ui/windows/settings/SettingsTemplates.h"
#include "ui/windows/themes/ThemesTemplates.h"

namespace Shell {

// All three wrappers are configured before the first request goes out, so the preload never meets
// a rewarded video wrapper that isn't configured.
void GameInitializer::Initialize() {
    _banner->Configure();
    _rewardVideo->Configure();
    _interstitial->Configure();
    _rewardVideo->Preload(std::make_shared<Ads::AdRequest>());
}

void GameInstaller::InstallBindings() {
    auto& c = Container();
    Analytics::AppsFlyerAnalyticsServiceInstaller::Install(c);
    Analytics::FirebaseAnalyticsServiceInstaller::Install(c);
    c.BindInterfacesTo<Ecs::SpawnService>().AsSingle();
    Game::Services::CardAnimation::CardAnimationInstaller::Install(c, _engine);
    // NonLazy because nothing asks for this object by name; it has to be created for its
    // Initialize alone.
    c.BindInterfacesTo<GameInitializer>().AsSingle().NonLazy();
    // Runs during installation itself, so whatever the handler needs must be bound by this line.
    c.Resolve<Analytics::IFirebaseHandler>()->StartEventsSend();
}

void GameUiPrefabInstaller::RegisterTemplates(Engine::Core::Engine& engine) {
    Ui::Windows::GameSceneWindows::RegisterTemplates(engine.templates());
    Ui::Windows::ScoreTemplates::Register(engine);
    Ui::Windows::SettingsTemplates::Register(engine);
    Ui::Windows::ThemesTemplates::Register(engine);
    Ui::Windows::RateTemplates::Register(engine);
    // Registered here with the others but bound by ProjectUiPrefabInstaller, on the project's
    // canvas.
    Ui::Windows::ProjectTemplates::Register(engine);
}

void GameUiPrefabInstaller::InstallBindings() {
    auto& c = Container();
    // Read once per installation; any value other than Horizontal gives the portrait views.
    const bool landscape = c.Resolve<IPlayerSettingsService>()->Settings()->OrientationType == EOrientationType::Horizontal;
    // Laid out for a landscape screen and matched by its width: a portrait screen shows the layout
    // smaller, and the portrait windows scale themselves up by their own factors.
    Engine::Core::SceneObject& canvas = _engine.CreateObject("GameCanvas");
    Engine::Ui::RectTransform::Of(canvas);
    canvas.AddComponent<Engine::Ui::Canvas>();
    canvas.AddComponent<Engine::Ui::CanvasScaler>();
    canvas.AddComponent<Engine::Ui::GraphicRaycaster>();

    // Only the game scene and score windows depend on the orientation; the other three are bound
    // the same way for both.
    Ui::Windows::GameSceneWindows::Bind(c, landscape, &canvas.transform());
    Ui::Windows::ScoreTemplates::Bind(c, &canvas.transform(), landscape);
    Ui::Windows::SettingsTemplates::Bind(c, &canvas.transform());
    Ui::Windows::ThemesTemplates::Bind(c, &canvas.transform());
    Ui::Windows::RateTemplates::Bind(c, &canvas.transform());
}

}  // namespace Shell
