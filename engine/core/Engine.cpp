#include "engine/core/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/NullAudioBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "engine/ecs/Log.h"
#include "engine/rx/MainThreadScheduler.h"
#include "engine/tween/TweenManager.h"

#include <stdexcept>

namespace Engine::Core {
namespace {

constexpr std::string_view PreferencesFile = "preferences.json";

void LogThrown(std::exception_ptr thrown) {
    try {
        std::rethrow_exception(std::move(thrown));
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::UnknownException();
    }
}

std::unique_ptr<PreferenceStore> MakePreferences(const std::filesystem::path& dataPath) {
    if (dataPath.empty()) return std::make_unique<PreferenceStore>();
    return std::make_unique<PreferenceStore>(dataPath / PreferencesFile);
}

std::unique_ptr<IAudioBackend> OrNullAudio(std::unique_ptr<IAudioBackend> backend) {
    return backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

}  // namespace

Engine::Engine(EngineOptions options)
    : application_(options.persistentDataPath),
      preferences_(MakePreferences(options.persistentDataPath)),
      random_(options.randomSeed ? Random(*options.randomSeed) : Random()),
      audio_(OrNullAudio(std::move(options.audio))),
      world_(*this),
      physics_(world_),
      scenes_(world_),
      scheduler_(std::make_shared<Rx::MainThreadScheduler>()),
      tweens_(std::make_shared<Tween::TweenManager>()) {
    Log::BindMainThread();
    // What the entity framework reports instead of throwing (retained entities at a reset).
    Ecs::SetLogSink([](std::string_view line) { Log::Warning(std::string(line)); });
    scenes_.SetAssets(&assets_);
    assets_.SetTypeLoader<AudioClip>([this](std::string_view path) { return audio_.backend().LoadClip(path); });
    // The static timer and tween functions of the layers below start on these.
    scheduler_->SetExceptionHandler(LogThrown);
    tweens_->SetExceptionHandler(LogThrown);
    Rx::MainThreadScheduler::SetDefault(scheduler_);
    Tween::TweenManager::SetDefault(tweens_);
}

Engine::~Engine() {
    Ecs::SetLogSink(nullptr);
    if (Rx::MainThreadScheduler::Default() == scheduler_) Rx::MainThreadScheduler::SetDefault(nullptr);
    if (Tween::TweenManager::Default() == tweens_) Tween::TweenManager::SetDefault(nullptr);
}

SceneObject& Engine::CreateObject(std::string name) {
    const int scene = scenes_.targetSceneHandle();
    if (!scenes_.IsLoaded(scene)) throw std::logic_error("[Engine] No scene is loaded to hold " + name);
    return world_.Create(std::move(name), scene);
}

SceneObject& Engine::Instantiate(std::string_view templateName, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent, const Injector& inject) {
    const auto& builder = templates_.Get(templateName);
    return BuildAsleep(
        [&](SceneObject*& root) {
            root = &CreateObject(std::string(templateName));
            if (parent) root->transform().SetParent(parent, false);
            root->transform().SetPositionAndRotation(position, rotation);
            builder(*root);
        },
        inject);
}

SceneObject& Engine::Instantiate(const SceneObject& original, Transform* parent, const Injector& inject) {
    return BuildAsleep([&](SceneObject*& root) { root = &CloneTree(original, parent); }, inject);
}

SceneObject& Engine::BuildAsleep(const std::function<void(SceneObject*& root)>& build, const Injector& inject) {
    world_.SuspendAwake();
    SceneObject* root = nullptr;
    try {
        build(root);
        if (inject) inject(*root);
    } catch (...) {
        // A template that fails half-way leaves nothing behind.
        world_.ResumeAwake({});
        if (root) world_.DestroyImmediate(*root);
        throw;
    }
    world_.ResumeAwake({root});
    return *root;
}

SceneObject& Engine::CloneTree(const SceneObject& original, Transform* parent) {
    SceneObject& copy = CreateObject(original.name());
    copy.SetActive(original.activeSelf());
    copy.layer(original.layer());
    if (parent) copy.transform().SetParent(parent, false);
    const Transform& from = original.transform();
    copy.transform().localPosition(from.localPosition());
    copy.transform().localRotation(from.localRotation());
    copy.transform().localScale(from.localScale());
    for (const auto& component : original.components())
        if (!component->isDestroyed())
            if (auto clone = component->Clone()) copy.AddComponent(std::move(clone));
    for (int i = 0; i < from.childCount(); ++i) CloneTree(from.GetChild(i)->sceneObject(), &copy.transform());
    return copy;
}

Rx::DisposablePtr Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    return hooks_[static_cast<std::size_t>(phase)].Subscribe(std::move(hook));
}

Rx::DisposablePtr Engine::RegisterContext(std::shared_ptr<Di::Context> context) {
    // Kept after the registration ends, so that the context's disposal is logged object by object.
    context->SetExceptionHandler(LogThrown);
    return contexts_.Subscribe([context = std::move(context)](ContextCall call) { ((*context).*call)(); });
}

void Engine::OnEndOfFrame(std::function<void()> callback) { endOfFrame_.push_back(std::move(callback)); }

void Engine::CallContexts(ContextCall call) {
    contexts_.ForEach([&](const auto& listener) { Guard([&] { listener(call); }); });
}

void Engine::RunPhase(FramePhase phase) {
    hooks_[static_cast<std::size_t>(phase)].ForEach([&](const auto& hook) { Guard(hook); });
}

void Engine::RunFixedStep() {
    time_.BeginFixedStep();
    world_.RunBehaviours(&Behaviour::FixedUpdate);
    CallContexts(&Di::Context::FixedTick);
    CallContexts(&Di::Context::LateFixed);
    RunPhase(FramePhase::FixedStep);
}

void Engine::RunEndOfFrame() {
    auto callbacks = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& callback : callbacks) Guard(callback);
    RunPhase(FramePhase::EndOfFrame);
    world_.FlushDestroyed();
    if (application_.quitRequested()) Quit();
}

void Engine::Step(float dt) {
    if (stepping_) throw std::logic_error("[Engine] Step was called from inside a frame");
    if (quit_) return;
    stepping_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{stepping_};

    const int fixedSteps = time_.BeginFrame(dt);
    audio_.backend().Update(time_.unscaledDeltaTime());
    for (int i = 0; i < fixedSteps; ++i) RunFixedStep();

    Log::DeliverPending();
    Guard([&] { scheduler_->DrainMainThreadQueue(); });
    scenes_.CompletePending();
    RunPhase(FramePhase::Dispatch);

    RunPhase(FramePhase::Input);

    world_.StartBehaviours();
    world_.RunBehaviours(&Behaviour::Update);
    RunPhase(FramePhase::Update);

    CallContexts(&Di::Context::Tick);
    RunPhase(FramePhase::Tick);

    Guard([&] { scheduler_->RunTimerPhase(time_.deltaTime()); });
    RunPhase(FramePhase::Timers);

    Guard([&] { tweens_->Update(time_.deltaTime()); });
    RunPhase(FramePhase::Tweens);

    world_.RunBehaviours(&Behaviour::LateUpdate);
    CallContexts(&Di::Context::LateTick);
    RunPhase(FramePhase::LateTick);

    CallContexts(&Di::Context::Gui);
    CallContexts(&Di::Context::Gizmo);
    RunPhase(FramePhase::Gui);

    RunEndOfFrame();
    scheduler_->EndFrame();
}

void Engine::StepFrames(int frames) {
    const int rate = application_.targetFrameRate() > 0 ? application_.targetFrameRate() : 30;
    for (int i = 0; i < frames; ++i) Step(1.0f / static_cast<float>(rate));
}

void Engine::SetApplicationPaused(bool paused) {
    if (application_.paused_ == paused) return;
    application_.paused_ = paused;
    application_.pauseChanged.ForEach([&](const auto& listener) { Guard([&] { listener(paused); }); });
    if (paused) preferences_->SaveIfChanged();
}

void Engine::SetApplicationFocus(bool focused) {
    if (application_.focused_ == focused) return;
    application_.focused_ = focused;
    application_.focusChanged.ForEach([&](const auto& listener) { Guard([&] { listener(focused); }); });
}

void Engine::Quit() {
    if (quit_) return;
    quit_ = true;
    application_.quitRequested_ = true;
    application_.quitting.ForEach([&](const auto& listener) { Guard(listener); });
    preferences_->SaveIfChanged();
}

}  // namespace Engine::Core
