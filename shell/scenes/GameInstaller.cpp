#include "shell/scenes/GameInstaller.h"

#include <algorithm>

#include "ads/AdRequest.h"
#include "analytics/IFirebaseHandler.h"
#include "analytics/sinks/AnalyticsSinks.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "presentation/animation/CardAnimationInstaller.h"
#include "rules/setup/SpawnService.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "ui/windows/hud/GameSceneWindows.h"
#include "ui/windows/hud/InGamePopUpMenuView.h"
#include "ui/windows/score/ScoreTemplates.h"
#include "ui/windows/settings/SettingsTemplates.h"

namespace Shell {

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
    c.BindInterfacesTo<GameInitializer>().AsSingle().NonLazy();
    c.Resolve<Analytics::IFirebaseHandler>()->StartEventsSend();
}

const std::vector<std::string>& GameUiPrefabInstaller::WindowsStillToCome() {
    static const std::vector<std::string> windows{"ThemesWindow", "RateAppWindow"};
    return windows;
}

void GameUiPrefabInstaller::RegisterTemplates(Engine::Core::Engine& engine) {
    Ui::Windows::GameSceneWindows::RegisterTemplates(engine.templates());
    Ui::Windows::ScoreTemplates::Register(engine);
    Ui::Windows::SettingsTemplates::Register(engine);
}

namespace {

// Hides the buttons of the windows still to come, once the views exist.
struct HiddenButtons {};

bool StillToCome(const char* window) {
    const auto& windows = GameUiPrefabInstaller::WindowsStillToCome();
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

}  // namespace

void GameUiPrefabInstaller::InstallBindings() {
    auto& c = Container();
    const bool landscape = c.Resolve<IPlayerSettingsService>()->Settings()->OrientationType == EOrientationType::Horizontal;
    // The layouts are made for a 1920 x 1080 screen in landscape and 1080 x 1920 in portrait; the
    // canvas scales them to the window's width.
    Engine::Core::SceneObject& canvas = _engine.CreateObject("GameCanvas");
    Engine::Ui::RectTransform::Of(canvas);
    canvas.AddComponent<Engine::Ui::Canvas>();
    auto& scaler = canvas.AddComponent<Engine::Ui::CanvasScaler>();
    scaler.referenceResolution(landscape ? Engine::Core::Vector2(1920.0f, 1080.0f) : Engine::Core::Vector2(1080.0f, 1920.0f));
    scaler.matchWidthOrHeight(0.0f);
    canvas.AddComponent<Engine::Ui::GraphicRaycaster>();

    Ui::Windows::GameSceneWindows::Bind(c, landscape, &canvas.transform());
    Ui::Windows::ScoreTemplates::Bind(c, &canvas.transform(), landscape);
    Ui::Windows::SettingsTemplates::Bind(c, &canvas.transform());
    c.Bind<HiddenButtons>()
        .FromMethod([](Engine::Di::DiContainer& d) {
            auto menu = d.Resolve<Ui::Windows::InGamePopUpMenuView>();
            if (StillToCome("ThemesWindow") && menu->AlmanacButton != nullptr) menu->AlmanacButton->sceneObject().SetActive(false);
            return std::make_shared<HiddenButtons>();
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace Shell
