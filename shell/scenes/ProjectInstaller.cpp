/*
 * Binds the services, data and windows that outlive single scenes. Most services are given as
 * factories that resolve their own dependencies from the container, so they are built on demand
 * and the order of these lines matters little to them. Some go through ResourceSubstitute first,
 * which lets a registered replacement take the place of the usual class. The data installer
 * differs in that it resolves the random provider at once and so has to run after the services are
 * bound.
 */
#include "shell/scenes/ProjectInstaller.h"

#include "ads/appodeal/PlayerPrefsAppodealConsentWrapper.h"
#include "ads/emulator/AdManagerEmulatorSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/rx/MainThreadScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ui/windows/project/ProjectTemplates.h"
#include "rules/bootstrap/MatchModeService.h"
#include "rules/systems/EngineTimeProvider.h"
#include "shell/ProxySignalNotifier.h"
#include "shell/ProxySignals.h"
#include "shell/ResourceSubstitute.h"
#include "shell/save/SaveGameService.h"
#include "shell/scenes/QarAudioInitializer.h"
#include "shell/scenes/SceneLoadingManager.h"
#include "shell/settings/PlayerSettingsService.h"
#include "utils/AppVersionService.h"
#include "utils/EngineRandomProvider.h"
#include "utils/FirstStartService.h"
#include "utils/GeoLocationService.h"
#include "utils/IDateTimeService.h"
#include "utils/IntervalTimeManager.h"
#include "utils/MailService.h"
#include "utils/NetworkConnectionChecker.h"
#include "utils/PersistancePlayerPrefsManager.h"
#include "utils/ScheduledExecutorService.h"
#include "utils/VibrationService.h"
#include "utils/WebRequester.h"
#include "utils/loading/LoadingProcessor.h"

namespace Shell {

namespace {

using Engine::Di::DiContainer;
using ContainerUtil::ResourceSubstitute;

// The registered substitute of T when there is one, else what make builds; single.
template <class T, class F>
void BindThroughRegistry(DiContainer& container, F make) {
    // A substitute counts only if the lookup succeeds and the pointer isn't null; a registered
    // null falls back to make. T must be named by the caller, while F is deduced from the lambda.
    std::shared_ptr<T> substitute;
    if (ResourceSubstitute::GetSubstituteData<T>(substitute) && substitute) {
        container.Bind<T>().FromInstance(substitute).AsSingle();
        return;
    }
    container.Bind<T>().FromMethod(make).AsSingle();
}

}  // namespace

void ProjectInstaller::InstallBindings() {
    DiContainer& c = Container();
    Engine::Core::Engine& engine = _engine;
    // The container doesn't own the engine, so the deleter is empty; an ordinary shared_ptr would
    // delete it when the container goes. The factories below hold references to it too, so the
    // engine must outlive the container.
    c.Bind<Engine::Core::Engine>().FromInstance(std::shared_ptr<Engine::Core::Engine>(&engine, [](Engine::Core::Engine*) {}));
    // The engine's scheduler is the reactive layer's main-thread dispatcher from its start.
    engine.application().targetFrameRate(30);
    c.Bind<Utils::IRandomProvider>()
        .FromMethod([&engine](DiContainer&) { return std::make_shared<Utils::EngineRandomProvider>(engine.random()); })
        .AsSingle();
    c.BindInterfacesTo<Ecs::EngineTimeProvider>().AsSingle();
    c.BindInterfacesTo<Utils::Loading::LoadingProcessor>().AsSingle();
    ResourceSubstitute::BindSubstituteInterfacesTo<ISceneLoadingManager, SceneLoadingManager>(c).AsSingle();
    BindThroughRegistry<Utils::IPlayerPrefsManager>(c, [&engine](DiContainer&) {
        return std::make_shared<Utils::PersistancePlayerPrefsManager>(engine.preferences());
    });
    BindThroughRegistry<Utils::IAppVersionService>(c, [&engine](DiContainer& d) {
        return std::make_shared<Utils::AppVersionService>(d.Resolve<Utils::IPlayerPrefsManager>(), engine.application());
    });
    BindThroughRegistry<Utils::IDateTimeService>(c, [](DiContainer&) { return std::make_shared<Utils::DateTimeService>(); });
    // Transient, so each user gets a manager of its own and can't disturb another's intervals,
    // though all of them run on the same scheduler.
    c.Bind<Utils::IIntervalTimeManager, Utils::IntervalTimeManager>()
        .FromMethod([](DiContainer&) {
            return std::make_shared<Utils::IntervalTimeManager>(Engine::Rx::MainThreadScheduler::Default());
        })
        .AsTransient();
    // Resolves the preferences and the clock through their interfaces, so a substitute registered
    // for either one reaches this service as well.
    BindThroughRegistry<Utils::IFirstStartService>(c, [](DiContainer& d) {
        return std::make_shared<Utils::FirstStartService>(d.Resolve<Utils::IPlayerPrefsManager>(), d.Resolve<Utils::IDateTimeService>());
    });
    c.Bind<Utils::IVibrationService, Utils::VibrationService>()
        .FromMethod([&engine](DiContainer& d) {
            return std::make_shared<Utils::VibrationService>(d.Resolve<Utils::IPlayerPrefsManager>(), engine.application());
        })
        .AsSingle();
    c.BindInterfacesTo<Proxifier::ProxySignalNotifier>().AsSingle();
    // Made right away, unlike the factories around it, and shared: the web requesters and the
    // connection checker all resolve this one client.
    auto http = std::make_shared<Engine::Net::HttpClient>(Engine::Rx::MainThreadScheduler::Default());
    c.Bind<Engine::Net::IHttpClient>().FromInstance(std::static_pointer_cast<Engine::Net::IHttpClient>(http)).AsSingle();
    // Bound under both the interface and the class, and transient, so every resolve gives a fresh
    // requester over the shared HTTP client.
    c.Bind<Utils::IWebRequester<Utils::LocationVo>, Utils::WebRequester<Utils::LocationVo>>()
        .FromMethod([](DiContainer& d) {
            return std::make_shared<Utils::WebRequester<Utils::LocationVo>>(d.Resolve<Engine::Net::IHttpClient>());
        })
        .AsTransient();
    // Single, so the one web requester it resolves stays with it for the run.
    c.Bind<Utils::IGeoLocationService>()
        .FromMethod([](DiContainer& d) {
            return std::make_shared<Utils::GeoLocationService>(d.Resolve<Utils::IPlayerPrefsManager>(),
                                                               d.Resolve<Utils::IWebRequester<Utils::LocationVo>>(),
                                                               d.Resolve<Utils::IDateTimeService>(),
                                                               Utils::GeoLocationService::Settings{24, {}});
        })
        .AsSingle();
    c.Bind<Utils::IScheduledExecutorService>()
        .FromMethod([](DiContainer&) {
            return std::make_shared<Utils::ScheduledExecutorService>(Engine::Rx::MainThreadScheduler::Default());
        })
        .AsSingle();
    c.Bind<Utils::ITextWebRequester, Utils::IWebRequester<std::string>, Utils::WebRequester<std::string>>()
        .FromMethod([](DiContainer& d) { return std::make_shared<Utils::WebRequester<std::string>>(d.Resolve<Engine::Net::IHttpClient>()); })
        .AsTransient();
    // The ad wrappers ask it after a failed ad; no public-IP endpoint is configured on the desktop.
    c.Bind<Utils::NetworkConnectionChecker>()
        .FromMethod([&engine](DiContainer& d) {
            return std::make_shared<Utils::NetworkConnectionChecker>(engine.application(), d.Resolve<Engine::Net::IHttpClient>(),
                                                                     Utils::NetworkConnectionChecker::Settings{});
        })
        .AsSingle();
    ResourceSubstitute::BindSubstituteInterfacesTo<Ecs::IMatchModeService, Ecs::MatchModeService>(c).AsSingle();
    c.Bind<Utils::IMailService, Utils::MailService>()
        .FromMethod([&engine](DiContainer&) { return std::make_shared<Utils::MailService>(engine.application()); })
        .AsSingle();
    c.BindInterfacesTo<PlayerSettingsService>().AsSingle();
    // The analytics counters and the event logger come with the analytics installer.
    const auto dataPath = _persistentDataPath;
    // The factory captures a copy of the path instead of this, so it doesn't depend on the
    // installer still being alive when the save service is first resolved.
    c.Bind<ISaverGameService>().FromMethod([dataPath](DiContainer&) { return std::make_shared<SaveGameService>(dataPath); }).AsSingle();
    // NonLazy, so the audio start-up takes place even though no other service asks for it.
    c.BindInterfacesTo<QarAudioInitializer>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<Ads::Appodeal::PlayerPrefsAppodealConsentWrapper>().AsSingle();
    c.Bus().DeclareSignal<Proxifier::SignalProxyBefore>().OptionalSubscriber();
    c.Bus().DeclareSignal<Proxifier::SignalProxyAfter>().OptionalSubscriber();
    // Put off to the end of the frame, so the line isn't written in the middle of the
    // installation.
    engine.OnEndOfFrame([&engine] { Engine::Core::Log::Message("[ProjectInstaller] device ID = " + engine.application().deviceUniqueIdentifier()); });
}

// Loads the data at once rather than on demand. The lambda holds the random provider by
// shared_ptr, so the provider stays alive for as long as the loader's callback is kept.
void ProjectPrefabsInstaller::InstallBindings() {
    auto random = Container().Resolve<Utils::IRandomProvider>();
    DataAssets assets = DataAssets::Load(_assetsFolder, [random](int min, int max) { return random->Range(min, max); });
    assets.Bind(Container());
    std::shared_ptr<Ads::Emulator::IAdEmulatorSettings> emulator;
    // The settings file is read only when there is no usable substitute; either way the same Bind
    // call below receives the result.
    if (!ResourceSubstitute::GetSubstituteData<Ads::Emulator::IAdEmulatorSettings>(emulator) || !emulator)
        emulator = Ads::Emulator::AdManagerEmulatorSettings::Load(_assetsFolder);
    Ads::Emulator::AdManagerEmulatorSettings::Bind(Container(), emulator);
}

// Makes the canvas first, because the windows are bound to its transform. The templates themselves
// are registered earlier, by GameUiPrefabInstaller::RegisterTemplates in GameComposition's
// constructor.
void ProjectUiPrefabInstaller::InstallBindings() {
    Engine::Core::SceneObject& canvas = _engine.CreateObject("ProjectCanvas");
    Engine::Ui::RectTransform::Of(canvas);
    // Above the game's canvas.
    canvas.AddComponent<Engine::Ui::Canvas>().sortingOrder(10);
    canvas.AddComponent<Engine::Ui::CanvasScaler>();
    canvas.AddComponent<Engine::Ui::GraphicRaycaster>();
    // The bindings made below last for the whole run and refer to this canvas, so it must not be
    // destroyed with a scene.
    _engine.DontDestroyOnLoad(canvas);
    Ui::Windows::ProjectTemplates::Bind(Container(), &canvas.transform());
}

}  // namespace Shell
