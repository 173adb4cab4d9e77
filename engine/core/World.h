#pragma once

#include "engine/core/Fwd.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Core {

// Owns every live scene object, in creation order, and the behaviours the frame loop drives.
// Destroy is deferred: it marks the object, and FlushDestroyed (the end of the frame) destroys
// it with its children and components; from then on handles to any of them are null.
// Main thread only.
class World {
public:
    explicit World(Engine& engine) : engine_(engine) {}
    World(const World&) = delete;  // objects point back at their world
    World& operator=(const World&) = delete;
    ~World();

    [[nodiscard]] Engine& engine() const noexcept { return engine_; }

    SceneObject& Create(std::string name, int sceneHandle);
    // Deferred to the end of the frame; a second call, or one on a destroyed object, is harmless.
    void Destroy(Object& object);
    // At once: the object, its children and their components. Used by scene unload.
    void DestroyImmediate(SceneObject& object);
    void FlushDestroyed();
    [[nodiscard]] bool IsPendingDestroy(const Object& object) const;

    // By name or "a/b/c" path, active objects only unless asked. A leading "/" anchors the path
    // at a root. Objects whose destruction is pending are found until the end of the frame.
    [[nodiscard]] SceneObject* Find(std::string_view path, bool includeInactive = false) const;
    [[nodiscard]] const std::vector<std::shared_ptr<SceneObject>>& objects() const noexcept { return objects_; }
    [[nodiscard]] std::vector<SceneObject*> RootsOf(int sceneHandle) const;
    // Moves an object and its children into another scene (parenting, survival across loads).
    void MoveToScene(SceneObject& object, int sceneHandle);

    // Behaviours in the order they were added; entries of destroyed ones are dropped at flush.
    [[nodiscard]] std::vector<Handle<Behaviour>> BehavioursSnapshot() const;
    void Register(Behaviour& behaviour);

    // While suspended (a template being built and injected), behaviours do not wake up.
    void SuspendAwake() noexcept { ++awakeSuspended_; }
    // Ends one suspension; when none is left, the behaviours under the roots wake.
    void ResumeAwake(const std::vector<SceneObject*>& roots);
    [[nodiscard]] bool awakeSuspended() const noexcept { return awakeSuspended_ > 0; }

    // Frame loop: Start of every enabled behaviour that has not started, then (RunBehaviours)
    // one per-frame call of every started, enabled one, in the order they were added. Behaviours
    // added meanwhile wait for the next frame.
    void StartBehaviours();
    void RunBehaviours(void (Behaviour::*call)());

    // Runs a lifecycle call with the engine's exception boundary.
    void Guard(const std::function<void()>& call) const;

private:
    void DestroyComponent(Component& component);
    Engine& engine_;
    std::vector<std::shared_ptr<SceneObject>> objects_;
    std::vector<Handle<Behaviour>> behaviours_;
    std::vector<std::weak_ptr<Object>> pendingDestroy_;
    int awakeSuspended_ = 0;
};

}  // namespace Engine::Core
