#pragma once

#include "engine/core/Fwd.h"
#include "engine/core/Scene.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Core {

enum class LoadSceneMode { Single, Additive };

class SceneContextHost;

// A scene load, unload or asset release in flight. It completes at a frame boundary (the
// dispatch phase of the next frame), reporting progress 0 until then and 1 after; completion
// listeners run right after it completes (at once when added to a completed operation).
class AsyncOperation {
public:
    [[nodiscard]] bool isDone() const noexcept { return done_; }
    [[nodiscard]] float progress() const noexcept { return done_ ? 1.0f : 0.0f; }
    // A load held back by allowSceneActivation(false) stays not done until it is allowed again.
    [[nodiscard]] bool allowSceneActivation() const noexcept { return allowActivation_; }
    void allowSceneActivation(bool value) noexcept { allowActivation_ = value; }
    void OnCompleted(std::function<void(AsyncOperation&)> listener);

private:
    friend class SceneManager;
    void Complete();
    bool done_ = false;
    bool allowActivation_ = true;
    std::vector<std::function<void(AsyncOperation&)>> listeners_;
};

// Scenes built by code: each name is registered with a builder that creates the scene's objects.
// Loads and unloads are queued and carried out at the next frame boundary, in the order asked.
// New objects go into the scene being built, else into the active scene. The engine starts with
// one empty scene named "Untitled", active, so objects can be made before any load.
//
// A single load unloads every loaded scene first (objects that survive loads stay); it and the
// first additive load into an empty set become active. Unloading destroys the scene's objects,
// disposing their scene contexts first; when the active scene goes, the earliest loaded scene
// left becomes active. After a scene is built, its auto-run contexts run, then its objects wake.
class SceneManager {
public:
    using Builder = std::function<void(Scene scene)>;

    explicit SceneManager(World& world);

    void RegisterScene(std::string name, Builder builder);
    // Throws std::out_of_range for a name never registered.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Throws std::invalid_argument when no loaded scene has that name (at call time or queued).
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // Drops cached assets that nothing references any more, at the next boundary.
    std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    [[nodiscard]] Scene GetActiveScene() const noexcept { return Scene(this, active_); }
    // False (and no change) unless the scene is loaded.
    bool SetActiveScene(Scene scene);
    // The loaded scene of that name; invalid when none.
    [[nodiscard]] Scene GetSceneByName(std::string_view name) const;
    [[nodiscard]] int sceneCount() const noexcept { return static_cast<int>(loaded_.size()); }
    [[nodiscard]] Scene GetSceneAt(int index) const;
    // Moves a root object (a child's root) into the scene that survives loads.
    void DontDestroyOnLoad(SceneObject& object);
    [[nodiscard]] int dontDestroyOnLoadHandle() const noexcept { return DontDestroyHandle; }

    // The first scene context of the loaded scenes, in load order, whose object has the name.
    [[nodiscard]] SceneContextHost* FindSceneContext(std::string_view name) const;

    // Where new objects go: the scene being built, else the active scene.
    [[nodiscard]] int targetSceneHandle() const noexcept { return building_ != 0 ? building_ : active_; }

    // Frame loop: carries out what was queued before this call.
    void CompletePending();
    void SetAssets(Assets* assets) noexcept { assets_ = assets; }

    // Scene's view of the manager.
    [[nodiscard]] std::string NameOf(int handle) const;
    [[nodiscard]] bool IsLoaded(int handle) const;
    [[nodiscard]] std::vector<SceneObject*> RootsOf(int handle) const;

private:
    static constexpr int DontDestroyHandle = -1;
    struct Pending {
        enum class Kind { Load, Unload, ReleaseAssets } kind;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<AsyncOperation> operation;
    };
    struct Loaded {
        int handle;
        std::string name;
    };
    void Load(const Pending& pending);
    void Unload(int handle);
    [[nodiscard]] bool WillBeLoaded(std::string_view name) const;

    World& world_;
    Assets* assets_ = nullptr;
    std::map<std::string, Builder, std::less<>> builders_;
    std::vector<Loaded> loaded_;  // load order
    std::deque<Pending> pending_;
    int nextHandle_ = 1;
    int active_ = 0;
    int building_ = 0;
};

}  // namespace Engine::Core
