/*
 * Puts the game together in code: the constructor registers window, table and audio templates and
 * a builder for each scene, Start fills a project context with installers and loads the entry
 * scene, and Stop takes it all down again. Each builder creates an object with a SceneContextHost,
 * whose factory makes a SceneContext on top of the project context and adds that scene's
 * installers. The factories keep a raw pointer to the project, so the project has to exist before
 * a scene is loaded and must outlast the scenes' contexts. Small helpers build the splash screen's
 * objects without a scene file.
 */
#include "shell/scenes/GameComposition.h"

#include "ads/AdWrapperInstaller.h"
#include "ads/appodeal/AppodealInstaller.h"
#include "analytics/AnalyticsInstaller.h"
#include "analytics/backend/QarAnalytics.h"
#include "analytics/backend/QarAnalyticsWrapper.h"
#include "analytics/backend/QarClientSettings.h"
#include "analytics/sinks/Facebook.h"
#include "engine/di/Installer.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneContextHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "presentation/templates/InterfacePictures.h"
#include "presentation/templates/TableTemplates.h"
#include "rules/bootstrap/EcsInstaller.h"
#include "shell/SignalInstaller.h"
#include "shell/audio/AudioInstaller.h"
#include "shell/audio/QarAudioSources.h"
#include "shell/scenes/GameInstaller.h"
#include "shell/scenes/ProjectInstaller.h"
#include "shell/scenes/SceneLoadingManager.h"
#include "shell/scenes/SplashManager.h"
#include "shell/scenes/SplashView.h"
#include "shell/settings/SaveFilesPersistenceInstaller.h"
#include "ui/framework/SimpleUiInstaller.h"
#include "ui/windows/parts/TemplateParts.h"

namespace Shell {

namespace {

using Engine::Core::SceneObject;
using Engine::Core::Vector2;

// An object under parent anchored at the relative rectangle [min, max] of its parent.
SceneObject& Anchored(Engine::Core::Engine& engine, SceneObject& parent, const std::string& name, Vector2 min, Vector2 max) {
    // The corners are fractions of the parent, so nested rectangles multiply. LoadingRoot spans
    // 0.42 to 0.58 of the canvas height and ProgressBar 0.1 to 0.4 of LoadingRoot, which puts the
    // bar between 0.436 and 0.484 of the canvas. Zero sizeDelta and anchoredPosition add no
    // offset, so the object fills exactly the given rectangle.
    SceneObject& object = engine.CreateObject(name);
    object.transform().SetParent(&parent.transform(), false);
    auto& rect = Engine::Ui::RectTransform::Of(object);
    rect.SetAnchors(min, max);
    rect.sizeDelta({0, 0});
    rect.anchoredPosition({0, 0});
    return object;
}

// A white text in an anchored rectangle. The text itself is left unset, so the caller has to fill
// it in now or keep the returned reference for later.
Engine::Ui::Text& Label(Engine::Core::Engine& engine, SceneObject& parent, const std::string& name, Vector2 min, Vector2 max,
                        int fontSize, Engine::Ui::TextAnchor alignment = Engine::Ui::TextAnchor::MiddleCenter) {
    auto& text = Anchored(engine, parent, name, min, max).AddComponent<Engine::Ui::Text>();
    text.fontSize(fontSize);
    text.alignment(alignment);
    text.color(Engine::Core::Color{1, 1, 1, 1});
    return text;
}

// The object gets its RectTransform before the canvas components; the returned reference isn't
// needed here. The canvas has no parent and is therefore a root object of its scene.
SceneObject& Canvas(Engine::Core::Engine& engine, const std::string& name) {
    SceneObject& canvas = engine.CreateObject(name);
    Engine::Ui::RectTransform::Of(canvas);
    canvas.AddComponent<Engine::Ui::Canvas>();
    canvas.AddComponent<Engine::Ui::CanvasScaler>();  // landscape reference, matched by width
    canvas.AddComponent<Engine::Ui::GraphicRaycaster>();
    return canvas;
}

// The backend analytics client, made once per run on an object that survives every scene load (the
// splash runs again at each orientation change and must not make a second one). Its server and
// settings come from the data asset; with no server named, the logging-only twin stands in.
class BackendAnalyticsInstaller final : public Engine::Di::Installer {
public:
    static constexpr const char* SettingsFile = "AnalyticsBackend.json";

    BackendAnalyticsInstaller(Engine::Core::Engine& engine, std::filesystem::path assetsFolder)
        : _engine(engine), _assetsFolder(std::move(assetsFolder)) {}

protected:
    // Chooses the client by whether the loaded settings name a server, then binds either one under
    // the same interface, so users of IQarAnalytics needn't know which they got.
    void InstallBindings() override {
        SceneObject& object = _engine.CreateObject("QarAnalytics");
        // Without this the component would go with the scene it was made in, while the container
        // still held a pointer to it.
        _engine.DontDestroyOnLoad(object);
        auto settings = Analytics::Backend::QarClientSettings::Load(_assetsFolder / SettingsFile);
        Analytics::Backend::IQarAnalytics* client = nullptr;
        if (settings.Auth.ServerUrl.empty()) {
            client = &object.AddComponent<Analytics::Backend::QarAnalyticsWrapper>();
        } else {
            // The settings are moved away only here, after ServerUrl has been tested; don't read
            // them below this point.
            Analytics::Backend::QarAnalyticsOptions options;
            options.Settings = std::move(settings);
            client = &object.AddComponent<Analytics::Backend::QarAnalytics>(Analytics::Backend::QarConfigModel{}, std::move(options));
        }
        // The object owns it for the run.
        Container().Bind<Analytics::Backend::IQarAnalytics>().FromInstance(
            std::shared_ptr<Analytics::Backend::IQarAnalytics>(client, [](Analytics::Backend::IQarAnalytics*) {}));
    }

private:
    Engine::Core::Engine& _engine;
    std::filesystem::path _assetsFolder;
};

}  // namespace

// Everything registered here goes to the engine, not to the project context, so neither Start nor
// Stop repeats or undoes it. The scene builders only run when a scene is loaded, and they read
// _project, which Start sets.
GameComposition::GameComposition(Engine::Core::Engine& engine, Options options) : _engine(engine), _options(std::move(options)) {
    Ecs::Views::RegisterTableTemplates(engine.templates());
    GameUiPrefabInstaller::RegisterTemplates(engine);
    QarAudioSources::RegisterTemplate(engine.templates());
    engine.scenes().RegisterScene(SceneNames::Splash, [this](Engine::Core::Scene) { BuildSplash(); });
    engine.scenes().RegisterScene(SceneNames::Game, [this](Engine::Core::Scene) { BuildGame(); });
    engine.scenes().RegisterScene(SceneNames::Loading, [this](Engine::Core::Scene) { BuildLoading(); });
}

// Stop does nothing once the project is gone, so calling it by hand before destruction is fine.
GameComposition::~GameComposition() { Stop(); }

// The order of installers matters: ProjectPrefabsInstaller resolves the random provider while it
// installs, so ProjectInstaller, which binds it, has to be added before.
void GameComposition::Start(const std::string& entry) {
    const auto dataPath = _engine.application().persistentDataPath();
    _project = std::make_shared<Engine::Di::ProjectContext>();
    _project->AddInstaller(std::make_shared<ProjectInstaller>(_engine, dataPath));
    _project->AddInstaller(std::make_shared<SignalInstaller>());
    _project->AddInstaller(std::make_shared<SaveFilesPersistenceInstaller>(dataPath));
    _project->AddInstaller(std::make_shared<ProjectPrefabsInstaller>(_options.assetsFolder));
    _project->AddInstaller(std::make_shared<ProjectUiPrefabInstaller>(_engine));
    _project->AddInstaller(std::make_shared<Ui::Framework::SimpleUiInstaller>(Ui::Framework::EWindowLayer::Project));
    _project->AddInstaller(std::make_shared<AudioInstaller>(_engine));
    _project->AddInstaller(std::make_shared<Analytics::AnalyticsInstaller>(dataPath, _options.outsideServices));
    // In the project so the social service starts once a run, not again at each orientation reload.
    _project->AddInstaller(std::make_shared<Analytics::FacebookInstaller>(_engine.application()));
    _project->AddInstaller(std::make_shared<Ads::Appodeal::AppodealInstaller>(
        Ads::Appodeal::AppodealInstaller::Options::Load(_options.assetsFolder), nullptr));
    _project->AddInstaller(std::make_shared<Ads::AdWrapperInstaller>());
    _project->AddInstaller(std::make_shared<BackendAnalyticsInstaller>(_engine, _options.assetsFolder));
    // Registered first, so its objects' failures are logged and the others go on.
    _registration = _engine.RegisterContext(_project);
    // Both steps finish before the entry scene is requested, so a scene's context is always built
    // on a project whose services are bound and initialised.
    _project->Install();
    _project->Initialize();
    _engine.scenes().LoadSceneAsync(entry, Engine::Core::LoadSceneMode::Additive);
    if (entry == SceneNames::Loading) {
        // The Loading scene's host isn't told to run by itself, and the load is asynchronous, so
        // its context is looked up at the end of the frame rather than right away. If the object
        // isn't found, nothing is run and no error is raised.
        _engine.OnEndOfFrame([this] {
            if (auto* context = _engine.scenes().FindSceneContext(SceneNames::LoadingContext)) context->Run();
        });
    }
}

void GameComposition::Stop() {
    // Covers a Stop before any Start as well as a second Stop, since _project is reset at the end.
    if (!_project) return;
    // The scenes' contexts go with their objects; the project's last.
    for (int i = _engine.scenes().sceneCount() - 1; i >= 0; --i) {
        // Only root objects are searched, which is enough because the builders create their
        // context objects without a parent. Scenes are walked from the last loaded index down to
        // 0.
        for (SceneObject* root : _engine.scenes().GetSceneAt(i).GetRootObjects())
            if (auto* host = root->GetComponent<Engine::Core::SceneContextHost>()) host->Dispose();
    }
    // The engine lets go of the context before it is disposed, so it no longer works with a
    // project that is being torn down.
    if (_registration) _registration->Dispose();
    _registration = nullptr;
    // Disposal runs inside the engine's Guard, and the pointer is dropped only afterwards. The
    // scene factories' raw pointers are invalid from then on.
    _engine.Guard([&] { _project->Dispose(); });
    _project = nullptr;
}

// Builds the picture first, then gives SplashView pointers to the parts it drives, and last
// creates the context object whose installer receives that view. Everything the view points to
// among the objects hangs below the same canvas, so they live and go together.
void GameComposition::BuildSplash() {
    Engine::Core::Engine& engine = _engine;
    SceneObject& canvas = Canvas(engine, "SplashCanvas");
    auto& background = Anchored(engine, canvas, "Background", {0, 0}, {1, 1}).AddComponent<Engine::Ui::Image>();
    background.color(Engine::Core::Color{0.06f, 0.32f, 0.16f, 1});
    // The logo picture (the cards and the game's name) keeps its shape: a fixed size in canvas
    // units, high enough that the consent question leaves the name in sight, and smaller over the
    // bar while it fills.
    namespace Pictures = Ecs::Views::InterfacePictures;
    // The one anchor serves as both corners, so the rectangle has no extent of its own and
    // sizeDelta gives the full size. The height follows the picture's proportions: a logo half as
    // high as it is wide would come out at 560 by 280 for a width of 560.
    const auto logoPicture = [&](SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 pivot, float width,
                                 Vector2 at) {
        SceneObject& picture = Anchored(engine, parent, name, anchor, anchor);
        auto& rect = Engine::Ui::RectTransform::Of(picture);
        rect.pivot(pivot);
        rect.sizeDelta({width, width * static_cast<float>(Pictures::LogoHeight) / static_cast<float>(Pictures::LogoWidth)});
        rect.anchoredPosition(at);
        Ui::Windows::Parts::Picture(picture, Pictures::Logo, Pictures::LogoWidth, Pictures::LogoHeight);
    };
    SceneObject& logo = Anchored(engine, canvas, "Logo", {0.2f, 0.45f}, {0.8f, 0.7f});
    // Anchor and pivot are both the middle, so the picture's centre lies 215 units above the
    // centre of the Logo rectangle.
    logoPicture(logo, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, 560, {0, 215});
    SceneObject& loadingRoot = Anchored(engine, canvas, "LoadingRoot", {0.25f, 0.42f}, {0.75f, 0.58f});
    // The anchor is the middle of the parent's top edge and the pivot the middle of the picture's
    // bottom edge, so the picture stands 30 units above LoadingRoot, whatever its height.
    logoPicture(loadingRoot, "Picture", {0.5f, 1.0f}, {0.5f, 0.0f}, 480, {0, 30});
    Label(engine, loadingRoot, "LoadingText", {0, 0.55f}, {1, 1}, 48).text("Loading");
    SceneObject& bar = Anchored(engine, loadingRoot, "ProgressBar", {0, 0.1f}, {1, 0.4f});
    bar.AddComponent<Engine::Ui::Image>().color(Engine::Core::Color{0, 0, 0, 0.5f});
    SceneObject& fill = Anchored(engine, bar, "Fill", {0, 0}, {1, 1});
    fill.AddComponent<Engine::Ui::Image>().color(Engine::Core::Color{0.95f, 0.8f, 0.25f, 1});
    // The slider is only a progress display: it moves the Fill rectangle, starts empty and takes
    // no input from the player.
    auto& slider = bar.AddComponent<Engine::Ui::Slider>();
    slider.fillRect(&Engine::Ui::RectTransform::Of(fill));
    slider.interactable(false);
    slider.value(0.0f);
    // Hidden with all its children, the second logo picture included, until it is activated
    // through the view's pointer.
    loadingRoot.SetActive(false);
    // The two strips overlap between 0.4 and 0.6 of the width. Their opposite alignments let the
    // version grow from the left edge and the id from the right.
    auto& version = Label(engine, canvas, "TextVersion", {0.02f, 0.0f}, {0.6f, 0.06f}, 28, Engine::Ui::TextAnchor::MiddleLeft);
    auto& id = Label(engine, canvas, "Id", {0.4f, 0.0f}, {0.98f, 0.06f}, 28, Engine::Ui::TextAnchor::MiddleRight);

    auto& view = canvas.AddComponent<SplashView>();
    view.TextVersion = &version;
    view.Id = &id;
    view.Logo = &logo;
    view.LoadingRoot = &loadingRoot;
    view.progressBar = &slider;
    view._source = &canvas.AddComponent<Engine::Core::AudioSource>();
    view.clip = engine.assets().Load<Engine::Core::AudioClip>("Sound/Fx/cardFan");
    // The factory below can run after this function has returned, so it captures plain pointers by
    // value and no local by reference.
    SplashView* viewPtr = &view;
    Engine::Di::ProjectContext* project = _project.get();
    SceneObject& context = engine.CreateObject("SplashContext");
    // The last argument is true only for the splash; the game and loading hosts pass false and
    // wait for a call to Run.
    context.AddComponent<Engine::Core::SceneContextHost>(
        [project, viewPtr] {
            auto scene = std::make_shared<Engine::Di::SceneContext>(*project);
            scene->AddInstaller(std::make_shared<SplashInstaller>(*viewPtr));
            return scene;
        },
        true);
}

void GameComposition::BuildGame() {
    Engine::Core::Engine& engine = _engine;
    Engine::Di::ProjectContext* project = _project.get();
    SceneObject& context = engine.CreateObject(SceneNames::GameContext);
    // Capturing engine by reference is valid after the return, because it refers to the engine
    // object itself and not to a local copy.
    context.AddComponent<Engine::Core::SceneContextHost>(
        [project, &engine] {
            auto scene = std::make_shared<Engine::Di::SceneContext>(*project);
            scene->AddInstaller(std::make_shared<GameInstaller>(engine));
            scene->AddInstaller(std::make_shared<GameUiPrefabInstaller>(engine));
            scene->AddInstaller(std::make_shared<Ecs::EcsInstaller>("EcsInstaller"));
            // This scene's windows use the Local layer, while the project's installer uses the
            // Project layer, so the loading window is handled apart from the game's windows.
            scene->AddInstaller(std::make_shared<Ui::Framework::SimpleUiInstaller>(Ui::Framework::EWindowLayer::Local));
            return scene;
        },
        false);
}

// Needs only LoadingInstaller, since the rest comes from the project. When Loading is the entry
// scene, Start finds this object by its name and runs it, so both must use the same constant.
void GameComposition::BuildLoading() {
    Engine::Di::ProjectContext* project = _project.get();
    SceneObject& context = _engine.CreateObject(SceneNames::LoadingContext);
    context.AddComponent<Engine::Core::SceneContextHost>(
        [project] {
            auto scene = std::make_shared<Engine::Di::SceneContext>(*project);
            scene->AddInstaller(std::make_shared<LoadingInstaller>());
            return scene;
        },
        false);
}

}  // namespace Shell
