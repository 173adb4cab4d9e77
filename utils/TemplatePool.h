#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <vector>

namespace Utils {

// Copies of one template component's object, made under a parent and reused: a copy whose
// object is inactive is free, an active one is in use. Copies the scene has destroyed are
// skipped. Main thread only.
template <class T>
class TemplatePool {
    static_assert(std::is_base_of_v<Engine::Core::Component, T>, "TemplatePool<T> needs an engine component");

    using Handles = std::vector<Engine::Core::Handle<T>>;

public:
    // Deactivates the template, then makes capacity free copies under parent, keeping the
    // template's local placement.
    TemplatePool(T& templateComponent, Engine::Core::Transform* parent, int capacity)
        : _template(templateComponent), _parent(parent) {
        templateComponent.sceneObject().SetActive(false);
        for (int i = 0; i < capacity; ++i) Make();
    }

    // The first free copy, activated; a new one when all are in use.
    T& GetFirstAvailable() {
        for (const auto& copy : _instantiatedTemplates) {
            T* live = copy.Get();
            if (live && !live->sceneObject().activeSelf()) {
                live->sceneObject().SetActive(true);
                return *live;
            }
        }
        T& made = Make();
        made.sceneObject().SetActive(true);
        return made;
    }

    // Frees a copy of this pool; anything else is ignored.
    void Release(T& copy) {
        for (const auto& held : _instantiatedTemplates)
            if (held.Get() == &copy) copy.sceneObject().SetActive(false);
    }

    void ReleaseAll() {
        for (const auto& held : _instantiatedTemplates)
            if (T* live = held.Get()) live->sceneObject().SetActive(false);
    }

    void SetAllToScaleOne() {
        for (const auto& held : _instantiatedTemplates)
            if (T* live = held.Get()) live->transform().localScale(Engine::Core::Vectors::One);
    }

    // The copies in use, in creation order, looked up afresh each time the range is walked.
    class ActiveRange {
    public:
        class iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = T*;
            using difference_type = std::ptrdiff_t;
            using reference = T*;
            using pointer = void;
            iterator() = default;
            iterator(const Handles* list, std::size_t at) : list_(list), at_(at) { Skip(); }
            T* operator*() const { return (*list_)[at_].Get(); }
            iterator& operator++() {
                ++at_;
                Skip();
                return *this;
            }
            iterator operator++(int) {
                iterator before = *this;
                ++*this;
                return before;
            }
            bool operator==(const iterator& other) const noexcept { return at_ == other.at_; }

        private:
            void Skip() {
                while (at_ < list_->size() && !InUse((*list_)[at_])) ++at_;
            }
            const Handles* list_ = nullptr;
            std::size_t at_ = 0;
        };
        explicit ActiveRange(const Handles& list) : list_(&list) {}
        [[nodiscard]] iterator begin() const { return iterator(list_, 0); }
        [[nodiscard]] iterator end() const { return iterator(list_, list_->size()); }

    private:
        const Handles* list_;
    };

    [[nodiscard]] ActiveRange GetActiveTemplates() const { return ActiveRange(_instantiatedTemplates); }

private:
    static bool InUse(const Engine::Core::Handle<T>& handle) {
        const T* live = handle.Get();
        return live && live->sceneObject().activeSelf();
    }

    T& Make() {
        auto& engine = _template.sceneObject().engine();
        auto& object = engine.Instantiate(_template.sceneObject(), _parent);
        object.SetActive(false);
        T* copy = object.template GetComponent<T>();
        _instantiatedTemplates.emplace_back(copy);
        return *copy;
    }

    T& _template;
    Engine::Core::Transform* _parent;
    Handles _instantiatedTemplates;
};

}  // namespace Utils
