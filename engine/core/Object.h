#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine::Core {

// Base of scene objects and their components: an instance id that is never reused in the
// process, and the destroyed state that handles test. Instances are always owned by a
// std::shared_ptr (their scene object or the world), which is what handles watch.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object& operator=(const Object&) = delete;  // identity is not assignable
    virtual ~Object() = default;

    // Signed 32-bit, as entity components store it; issued upward from 1.
    [[nodiscard]] int GetInstanceID() const noexcept { return instanceId_; }
    // True once the engine has destroyed the object (at the end of the frame of Destroy).
    [[nodiscard]] bool isDestroyed() const noexcept { return destroyed_; }

protected:
    Object() noexcept;
    // A copy is a new object: fresh id, not destroyed, not owned by anything yet.
    Object(const Object&) noexcept;

private:
    friend class World;
    friend class SceneObject;
    int instanceId_;
    bool destroyed_ = false;
};

// A reference to an engine object that resolves to null once the object is destroyed. Views,
// tweens and entity components hold these, never raw pointers, because the engine destroys
// objects under them (end of frame, scene unload). Main thread only.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) noexcept {}  // NOLINT: null converts implicitly, as for pointers
    Handle(T* object) {                  // NOLINT: so is a live object
        if (object) ptr_ = std::static_pointer_cast<T>(object->shared_from_this());
    }
    Handle(T& object) : Handle(&object) {}  // NOLINT
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) noexcept : ptr_(other.weak()) {}  // NOLINT

    [[nodiscard]] T* Get() const noexcept {
        // Checked where the object is used, not where the handle is declared: a list of handles
        // may be declared while T is still only forward-declared.
        static_assert(std::is_base_of_v<Object, T>, "Handle<T> needs T derived from Engine::Core::Object");
        auto strong = ptr_.lock();
        return strong && !strong->isDestroyed() ? strong.get() : nullptr;
    }
    [[nodiscard]] T* operator->() const noexcept { return Get(); }
    [[nodiscard]] T& operator*() const noexcept { return *Get(); }
    [[nodiscard]] explicit operator bool() const noexcept { return Get() != nullptr; }
    // Dead handles compare equal to null.
    [[nodiscard]] bool operator==(std::nullptr_t) const noexcept { return Get() == nullptr; }
    // Same object; two dead handles of different objects still differ.
    template <typename U>
    [[nodiscard]] bool operator==(const Handle<U>& other) const noexcept {
        return !ptr_.owner_before(other.weak()) && !other.weak().owner_before(ptr_);
    }

    [[nodiscard]] const std::weak_ptr<T>& weak() const noexcept { return ptr_; }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace Engine::Core
