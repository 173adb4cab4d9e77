#pragma once

#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Callbacks.h"
#include "engine/core/IAudioBackend.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Physics.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/rx/Disposable.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Rx {
class MainThreadScheduler;
}
namespace Engine::Tween {
class TweenManager;
}
namespace Engine::Di {
class Context;
}

namespace Engine::Core {

// The phases of one frame, in the order Step runs them. Hooks added to a phase run after the
// engine's own work in it, in the order added.
//  0 FixedStep  once per fixed step due this frame (0 or more): behaviours' FixedUpdate, the
//               contexts' FixedTick then LateFixed
//  1 Dispatch   log messages of worker threads reach the hooks; the main-thread queue drains;
//               queued scene loads, unloads and asset releases complete, with their listeners
//  2 Input      the backend's input and UI events (hooks only): the host sets Input here
//  3 Update     behaviours' Start (those due), then their Update
//  4 Tick       the contexts' Tick: the game's systems
//  5 Timers     frame and seconds timers of the reactive layer, with the frame's scaled time
//  6 Tweens     tween updates, with the frame's scaled time
//  7 LateTick   behaviours' LateUpdate, then the contexts' LateTick
//  8 Gui        the contexts' Gui and Gizmo
//  9 EndOfFrame end-of-frame callbacks, then deferred destruction, then a requested quit
// Time (frame count, deltas, fixed steps) is advanced before phase 0.
enum class FramePhase { FixedStep, Dispatch, Input, Update, Tick, Timers, Tweens, LateTick, Gui, EndOfFrame };
inline constexpr int FramePhaseCount = 10;

struct EngineOptions {
    // Empty: no data folder (in-memory preferences, a device id for the run only).
    std::filesystem::path persistentDataPath;
    // Null: the recording NullAudioBackend.
    std::unique_ptr<IAudioBackend> audio;
    // Set: the random numbers replay.
    std::optional<std::uint32_t> randomSeed;
};

// The headless engine: owns the world of scene objects, the scenes, time and the services the
// game reads, and runs frames. The host (the SDL backend, or a test) calls Step once per frame;
// every callback of a frame runs inside the engine's exception boundary: what one throws is
// logged as an exception and the frame goes on. Main thread only, except where a member says.
class Engine {
public:
    using Injector = std::function<void(SceneObject& root)>;

    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;  // everything in it points back at it
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] Time& time() noexcept { return time_; }
    [[nodiscard]] Screen& screen() noexcept { return screen_; }
    [[nodiscard]] Input& input() noexcept { return input_; }
    [[nodiscard]] Application& application() noexcept { return application_; }
    [[nodiscard]] PreferenceStore& preferences() noexcept { return *preferences_; }
    [[nodiscard]] Random& random() noexcept { return random_; }
    [[nodiscard]] Physics& physics() noexcept { return physics_; }
    [[nodiscard]] SceneManager& scenes() noexcept { return scenes_; }
    [[nodiscard]] Assets& assets() noexcept { return assets_; }
    [[nodiscard]] ObjectTemplates& templates() noexcept { return templates_; }
    [[nodiscard]] Audio& audio() noexcept { return audio_; }
    [[nodiscard]] World& world() noexcept { return world_; }
    [[nodiscard]] Rx::MainThreadScheduler& scheduler() noexcept { return *scheduler_; }
    [[nodiscard]] Tween::TweenManager& tweens() noexcept { return *tweens_; }

    // A new empty object in the scene being built, else the active scene.
    SceneObject& CreateObject(std::string name = "Object");
    // Builds the named template at a world position and rotation, under parent when given,
    // calls inject with the root, and only then lets its behaviours wake.
    SceneObject& Instantiate(std::string_view templateName, const Vector3& position = Vectors::Zero,
                             const Quaternion& rotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                             Transform* parent = nullptr, const Injector& inject = {});
    // A copy of an object and its children with their authored state (see Component::Clone),
    // keeping the original's local placement, under parent when given.
    SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr, const Injector& inject = {});
    // At the end of the frame (see World).
    void Destroy(Object& object) { world_.Destroy(object); }
    [[nodiscard]] SceneObject* Find(std::string_view path) const { return world_.Find(path); }
    void DontDestroyOnLoad(SceneObject& object) { scenes_.DontDestroyOnLoad(object); }

    Rx::DisposablePtr AddPhaseHook(FramePhase phase, std::function<void()> hook);
    // The context's callbacks (Tick, LateTick, FixedTick, LateFixed, Gui, Gizmo) from the frame
    // loop, in registration order, until the result is disposed. The project context registers
    // first; scene contexts when they run. Registering also gives the context the engine's
    // logging exception handler, so that one object's failing callback is logged and the others
    // of the context still get theirs; register before Initialize for that to cover initialise.
    Rx::DisposablePtr RegisterContext(std::shared_ptr<Di::Context> context);
    // Once, in this frame's end-of-frame phase (the next frame's when added during that phase).
    void OnEndOfFrame(std::function<void()> callback);

    // One frame of dt seconds of the host's clock. Not reentrant.
    void Step(float dt);
    // n frames of 1 / targetFrameRate seconds each.
    void StepFrames(int frames);

    // Host side: the app went to the background or came back; pausing saves unsaved preferences.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    // Host side: an orderly quit now (quit listeners, then unsaved preferences are written). Once.
    void Quit();
    [[nodiscard]] bool hasQuit() const noexcept { return quit_; }

    // The exception boundary: runs call, logging what it throws.
    void Guard(const std::function<void()>& call) const { world_.Guard(call); }

private:
    using ContextCall = void (Di::Context::*)();
    void RunPhase(FramePhase phase);
    void CallContexts(ContextCall call);
    void RunFixedStep();
    void RunEndOfFrame();
    SceneObject& CloneTree(const SceneObject& original, Transform* parent);
    // Runs build (which sets root) and inject with waking suspended, then wakes the new tree.
    SceneObject& BuildAsleep(const std::function<void(SceneObject*& root)>& build, const Injector& inject);

    Time time_;
    Screen screen_;
    Input input_;
    Application application_;
    std::unique_ptr<PreferenceStore> preferences_;
    Random random_;
    Assets assets_;
    ObjectTemplates templates_;
    Audio audio_;
    World world_;
    Physics physics_;
    SceneManager scenes_;
    std::shared_ptr<Rx::MainThreadScheduler> scheduler_;
    std::shared_ptr<Tween::TweenManager> tweens_;
    std::array<Callbacks<>, FramePhaseCount> hooks_;
    Callbacks<ContextCall> contexts_;
    std::vector<std::function<void()>> endOfFrame_;
    bool stepping_ = false;
    bool quit_ = false;
};

}  // namespace Engine::Core
