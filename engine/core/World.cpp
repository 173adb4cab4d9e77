/*
 * Creates scene objects, drives their behaviours and takes them down. Destroy only queues a weak
 * reference; FlushDestroyed drains the queue into DestroyImmediate or DestroyComponent, which run
 * the closing callbacks first, then set destroyed_ and drop the owning reference. A new behaviour
 * needs StartBehaviours before RunBehaviours reaches it, since the latter skips those not started.
 * Callbacks made here go through Guard, so one that throws does not stop the loop around it.
 */
#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Core {
namespace {

std::shared_ptr<SceneObject> Strong(SceneObject& object) {
    return std::static_pointer_cast<SceneObject>(object.shared_from_this());
}

// Parents come before their children: a root A with children B and C, where B has a child D, gives
// A, B, D, C. Teardown callbacks follow this order.
void CollectTree(SceneObject& root, std::vector<std::shared_ptr<SceneObject>>& out) {
    out.push_back(Strong(root));
    for (int i = 0; i < root.transform().childCount(); ++i) CollectTree(root.transform().GetChild(i)->sceneObject(), out);
}

// enabledState refers to the behaviour's own flag and is cleared before the callback, so a nested
// teardown started from OnDisable does not call OnDisable again. A behaviour that never awoke gets
// no OnDestroy.
void EndLifecycle(Behaviour& behaviour, const World& world, bool& enabledState, bool awoken) {
    if (enabledState) {
        enabledState = false;
        world.Guard([&] { behaviour.OnDisable(); });
    }
    if (awoken) world.Guard([&] { behaviour.OnDestroy(); });
}

}  // namespace

World::~World() {
    // Teardown without lifecycle calls: the engine is going away with everything in it.
    for (auto& object : objects_) {
        object->destroyed_ = true;
        object->transform_->destroyed_ = true;
        for (auto& c : object->components_) c->destroyed_ = true;
    }
}

SceneObject& World::Create(std::string name, int sceneHandle) {
    auto object = std::shared_ptr<SceneObject>(new SceneObject(*this, std::move(name), sceneHandle));
    // Plain new, because the constructor is private and World is a friend while std::make_shared
    // is not.
    object->transform_ = std::shared_ptr<Transform>(new Transform());
    object->transform_->owner_ = object.get();
    objects_.push_back(object);
    return *object;
}

void World::Destroy(Object& object) {
    if (object.destroyed_) return;
    if (dynamic_cast<Transform*>(&object))
        throw std::invalid_argument("[World] A transform can't be destroyed on its own; destroy its object");
    // Until the end of the frame the object lives on as before, callbacks included.
    if (!IsPendingDestroy(object)) pendingDestroy_.push_back(object.weak_from_this());
}

bool World::IsPendingDestroy(const Object& object) const {
    return std::any_of(pendingDestroy_.begin(), pendingDestroy_.end(), [&](const std::weak_ptr<Object>& p) {
        // An expired entry locks to null, which never equals the address of an object.
        auto strong = p.lock();
        return strong.get() == &object;
    });
}

void World::DestroyImmediate(SceneObject& object) {
    if (object.destroyed_) return;
    std::vector<std::shared_ptr<SceneObject>> tree;  // held: callbacks may destroy parts of it
    CollectTree(object, tree);
    for (auto& o : tree) {
        // A copy, since a callback may add or remove components while the loop runs.
        const auto components = o->components_;
        for (auto& c : components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->destroyed_)
                EndLifecycle(*b, *this, b->enabledState_, b->awoken_);
    }
    // Runs after the callbacks, which therefore still see the hierarchy in place. Only the top
    // needs detaching; the links below it go away together with the tree.
    object.transform_->Detach();
    for (auto& o : tree) {
        o->destroyed_ = true;
        o->transform_->destroyed_ = true;
        for (auto& c : o->components_) c->destroyed_ = true;
    }
    std::erase_if(objects_, [](const std::shared_ptr<SceneObject>& o) { return o->destroyed_; });
}

void World::DestroyComponent(Component& component) {
    if (component.destroyed_) return;
    // Keeps the component alive through its callbacks and the removal from its owner's list.
    auto held = component.shared_from_this();
    if (auto* b = dynamic_cast<Behaviour*>(&component)) EndLifecycle(*b, *this, b->enabledState_, b->awoken_);
    component.destroyed_ = true;
    auto& list = component.sceneObject().components_;
    std::erase_if(list, [&](const std::shared_ptr<Component>& c) { return c.get() == &component; });
}

void World::FlushDestroyed() {
    // Callbacks may queue further objects; the loop repeats until none are left, so those go in
    // the same flush.
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        // A moved-from vector has unspecified contents, so it is emptied explicitly before
        // callbacks can add to it.
        pendingDestroy_.clear();
        for (auto& weak : batch) {
            auto object = weak.lock();
            // An entry may already be gone, for example a child queued along with its parent.
            if (!object || object->destroyed_) continue;
            if (auto* sceneObject = dynamic_cast<SceneObject*>(object.get())) DestroyImmediate(*sceneObject);
            else if (auto* component = dynamic_cast<Component*>(object.get())) DestroyComponent(*component);
        }
    }
    std::erase_if(behaviours_, [](const Handle<Behaviour>& b) { return !b; });
}

// Matches from the last name upwards. For "a/b/c" it takes objects named c, in creation order, and
// checks that the parent is b and its parent a; a may have ancestors of its own unless the path is
// anchored. The first match wins.
SceneObject* World::Find(std::string_view path, bool includeInactive) const {
    const bool anchored = !path.empty() && path.front() == '/';
    if (anchored) path.remove_prefix(1);
    const auto names = SplitObjectPath(path);
    for (const auto& candidate : objects_) {
        if (candidate->name() != names.back() || (!includeInactive && !candidate->activeInHierarchy())) continue;
        const Transform* at = &candidate->transform();
        bool matches = true;
        for (auto name = names.rbegin() + 1; name != names.rend() && matches; ++name) {
            at = at->parent();
            matches = at && at->sceneObject().name() == *name;
        }
        if (matches && (!anchored || !at->parent())) return candidate.get();
    }
    return nullptr;
}

std::vector<SceneObject*> World::RootsOf(int sceneHandle) const {
    std::vector<SceneObject*> roots;
    for (const auto& o : objects_)
        if (o->sceneHandle_ == sceneHandle && !o->transform().parent()) roots.push_back(o.get());
    return roots;
}

void World::MoveToScene(SceneObject& object, int sceneHandle) {
    std::vector<std::shared_ptr<SceneObject>> tree;
    CollectTree(object, tree);
    for (auto& o : tree) o->sceneHandle_ = sceneHandle;
}

// Returned by value so that a callback can register behaviours without invalidating the iteration
// of the caller.
std::vector<Handle<Behaviour>> World::BehavioursSnapshot() const { return behaviours_; }

void World::Register(Behaviour& behaviour) { behaviours_.emplace_back(&behaviour); }

// With two suspensions open, the first call lowers the count to 1 and returns without waking
// anything. Only the roots given to the call that reaches zero are refreshed.
void World::ResumeAwake(const std::vector<SceneObject*>& roots) {
    if (awakeSuspended_ > 0) --awakeSuspended_;
    if (awakeSuspended_ > 0) return;
    // All roots are held before any of them wakes, because waking one may destroy another; hence
    // the second destroyed_ test below.
    std::vector<std::shared_ptr<SceneObject>> held;
    for (SceneObject* root : roots)
        if (!root->destroyed_) held.push_back(Strong(*root));
    for (auto& root : held)
        if (!root->destroyed_) root->RefreshBehaviours();
}

void World::StartBehaviours() {
    for (const auto& handle : BehavioursSnapshot()) {
        Behaviour* b = handle.Get();
        if (!b || b->started_ || !b->enabledState_) continue;
        // Set before the call, so a Start that throws is not repeated. A disabled behaviour is
        // skipped above with the flag unset and starts once it is enabled.
        b->started_ = true;
        Guard([b] { b->Start(); });
    }
}

void World::RunBehaviours(void (Behaviour::*call)()) {
    for (const auto& handle : BehavioursSnapshot()) {
        Behaviour* b = handle.Get();
        // Tested right before each call, so a behaviour that an earlier one disabled or destroyed
        // is skipped in the same pass.
        if (b && b->started_ && b->enabledState_) Guard([b, call] { (b->*call)(); });
    }
}

void World::Guard(const std::function<void()>& call) const {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::UnknownException();
    }
}

}  // namespace Engine::Core
