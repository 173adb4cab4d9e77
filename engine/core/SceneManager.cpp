/*
 * Queues scene loads, unloads and asset releases, and carries them out one at a time when
 * CompletePending runs. Each request returns an AsyncOperation that is completed after its work is
 * done. Load and Unload keep loaded_ and active_ in step; they are reached from the queue, or from
 * Load itself for the scenes it replaces. Scene values hold just a handle and ask the manager for
 * the rest, so handles must stay unique.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Assets.h"
#include "engine/core/SceneContextHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Core {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> listener) {
    if (done_) listener(*this);
    else listeners_.push_back(std::move(listener));
}

void AsyncOperation::Complete() {
    done_ = true;
    // done_ is already true and the list is moved out, so a listener that calls OnCompleted here
    // has its own listener run at once and does not grow the vector being walked.
    auto listeners = std::move(listeners_);
    listeners_.clear();
    for (auto& listener : listeners) listener(*this);
}

SceneManager::SceneManager(World& world) : world_(world) {
    // The first scene gets handle 1, and nextHandle_ is then 2; 0 is left to mean no scene.
    loaded_.push_back({nextHandle_, "Untitled"});
    active_ = nextHandle_++;
}

void SceneManager::RegisterScene(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    // Checked here, so that the builders_.at in Load finds the name when the queue reaches it.
    if (!builders_.contains(name)) throw std::out_of_range("[SceneManager] No scene named " + name);
    auto operation = std::make_shared<AsyncOperation>();
    pending_.push_back({Pending::Kind::Load, name, mode, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    if (!GetSceneByName(name).IsValid() && !WillBeLoaded(name))
        throw std::invalid_argument("[SceneManager] Can't unload " + name + ": it is not loaded");
    auto operation = std::make_shared<AsyncOperation>();
    pending_.push_back({Pending::Kind::Unload, name, LoadSceneMode::Single, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadUnusedAssets() {
    auto operation = std::make_shared<AsyncOperation>();
    pending_.push_back({Pending::Kind::ReleaseAssets, {}, LoadSceneMode::Single, operation});
    return operation;
}

bool SceneManager::WillBeLoaded(std::string_view name) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [&](const Pending& p) { return p.kind == Pending::Kind::Load && p.name == name; });
}

bool SceneManager::SetActiveScene(Scene scene) {
    // IsLoaded accepts the surviving scene's handle too, so it has to be ruled out separately.
    if (!IsLoaded(scene.handle()) || scene.handle() == DontDestroyHandle) return false;
    active_ = scene.handle();
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) const {
    // Loading a name twice additively gives two entries; the earlier one is found.
    for (const auto& scene : loaded_)
        if (scene.name == name) return Scene(this, scene.handle);
    return {};
}

Scene SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount())
        throw std::out_of_range("[SceneManager] Scene index " + std::to_string(index) + " is out of range");
    return Scene(this, loaded_[static_cast<std::size_t>(index)].handle);
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    world_.MoveToScene(object.transform().root().sceneObject(), DontDestroyHandle);
}

SceneContextHost* SceneManager::FindSceneContext(std::string_view name) const {
    for (const auto& object : world_.objects()) {
        if (object->name() != name || !IsLoaded(object->sceneHandle())) continue;
        if (auto* host = object->GetComponent<SceneContextHost>()) return host;
    }
    return nullptr;
}

void SceneManager::CompletePending() {
    // What completion listeners queue waits for the next boundary.
    std::size_t count = pending_.size();
    while (count-- > 0 && !pending_.empty()) {
        Pending& front = pending_.front();
        // A held load stays at the front and stops the queue, so requests behind it wait too and
        // the order is kept.
        if (front.kind == Pending::Kind::Load && !front.operation->allowSceneActivation()) return;
        Pending next = std::move(front);
        pending_.pop_front();
        switch (next.kind) {
            case Pending::Kind::Load: Load(next); break;
            case Pending::Kind::Unload:
                // The scene can be gone by now, as when two unloads of the same scene were queued;
                // the operation still completes.
                if (Scene scene = GetSceneByName(next.name); scene.IsValid()) Unload(scene.handle());
                break;
            case Pending::Kind::ReleaseAssets:
                if (assets_) assets_->UnloadUnused();
                break;
        }
        world_.Guard([&] { next.operation->Complete(); });
    }
}

void SceneManager::Load(const Pending& pending) {
    if (pending.mode == LoadSceneMode::Single) {
        // A copy, because Unload erases from loaded_.
        const auto scenes = loaded_;
        for (const auto& scene : scenes) Unload(scene.handle);
    }
    const int handle = nextHandle_++;
    loaded_.push_back({handle, pending.name});
    // After the last scene is unloaded active_ is 0, which is not loaded, so an additive load
    // takes over.
    if (pending.mode == LoadSceneMode::Single || !IsLoaded(active_)) active_ = handle;

    world_.SuspendAwake();
    // While this is set, targetSceneHandle returns the new scene, even if an additive load leaves
    // another one active. It is cleared before the contexts run, so what they create goes to the
    // active scene.
    building_ = handle;
    const Builder& builder = builders_.at(pending.name);
    world_.Guard([&] { builder(Scene(this, handle)); });
    building_ = 0;
    for (const auto& object : world_.objects()) {
        if (object->sceneHandle() != handle) continue;
        if (auto* host = object->GetComponent<SceneContextHost>(); host && host->autoRun())
            world_.Guard([host] { host->Run(); });
    }
    world_.ResumeAwake(RootsOf(handle));
}

void SceneManager::Unload(int handle) {
    std::vector<SceneContextHost*> hosts;
    for (const auto& object : world_.objects())
        if (object->sceneHandle() == handle)
            if (auto* host = object->GetComponent<SceneContextHost>()) hosts.push_back(host);
    // Hosts are gathered before any is disposed, since disposing may change the world's objects. A
    // host's OnDestroy calls Dispose again later and finds nothing to do.
    for (auto* host : hosts) host->Dispose();
    for (SceneObject* root : RootsOf(handle)) world_.DestroyImmediate(*root);
    std::erase_if(loaded_, [&](const Loaded& scene) { return scene.handle == handle; });
    // With scenes 1, 2 and 3 loaded and 1 active, unloading 1 makes 2 active.
    if (active_ == handle) active_ = loaded_.empty() ? 0 : loaded_.front().handle;
}

std::string SceneManager::NameOf(int handle) const {
    if (handle == DontDestroyHandle) return "DontDestroyOnLoad";
    for (const auto& scene : loaded_)
        if (scene.handle == handle) return scene.name;
    return {};
}

bool SceneManager::IsLoaded(int handle) const {
    return handle == DontDestroyHandle ||
           std::any_of(loaded_.begin(), loaded_.end(), [&](const Loaded& scene) { return scene.handle == handle; });
}

std::vector<SceneObject*> SceneManager::RootsOf(int handle) const { return world_.RootsOf(handle); }

std::string Scene::name() const { return manager_ ? manager_->NameOf(handle_) : std::string(); }
bool Scene::isLoaded() const { return manager_ && manager_->IsLoaded(handle_); }
std::vector<SceneObject*> Scene::GetRootObjects() const {
    return isLoaded() ? manager_->RootsOf(handle_) : std::vector<SceneObject*>{};
}

}  // namespace Engine::Core
