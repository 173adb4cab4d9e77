#pragma once

#include <any>
#include <stdexcept>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/TypeName.h"
#include "engine/rx/Disposable.h"

namespace Plugins::UITest {

// Marks a field as injectable. With no reflection, a class names its injectable fields in a
// static member function InjectFields, called once per class:
//
//   class ScoreCheck : public BaseCheck {
//       std::shared_ptr<Clock> _clock;
//   public:
//       static void InjectFields(InjectAttribute::Fields<ScoreCheck>& fields) {
//           fields.Field(&ScoreCheck::_clock, "_clock");
//           fields.Base<BaseCheck>();  // the base class's own marked fields, after these
//       }
//   };
//
// A field is a std::shared_ptr of the type it receives.
struct InjectAttribute {
    // One injectable field of some class, with the class's object passed as void*.
    struct FieldInfo {
        std::string name;
        std::type_index type;
        std::any member;  // the pointer to the member, as its declaring class names it
        std::function<void(void* owner)> inject;                                    // sets it to Resolve of its type
        std::function<void(void* owner, const std::shared_ptr<void>& value)> set;  // sets it to value
    };

    template <class TOwner>
    class Fields {
    public:
        template <class TField>
        Fields& Field(std::shared_ptr<TField> TOwner::*member, std::string name);
        // The base's marked fields, in the base's own order; the base names its own in turn.
        template <class TBase>
        Fields& Base();

        [[nodiscard]] std::vector<FieldInfo>& list() noexcept { return _fields; }

    private:
        std::vector<FieldInfo> _fields;
    };
};

// A test-only container for the objects that scenarios share: one instance per type, made with
// its parameterless constructor on first request and kept until ClearCache. Not guarded: the
// scenarios run on the main thread.
//
// - A request for a type whose construction is under way (its constructor asks for itself, or for
//   something that asks for it) fails with "Cyclic dependency detected in <type>".
// - A constructor that throws fails the request with its own error, and leaves no trace: the
//   next request for the type constructs again (and reports that constructor's error again).
// - ClearCache disposes every cached disposable once, however many types hold it.
class DependencyInjector {
public:
    // Instance fields, public and non-public, declared on each class itself.
    static constexpr int FIELD_FLAGS = 54;

    DependencyInjector() = delete;

    // Sets every injectable field of the object (its class's, then its bases') to Resolve of
    // the field's type.
    template <class T>
    static void Inject(T& behaviour) {
        InjectObject(behaviour);
    }
    template <class T>
    static void InjectObject(T& target) {
        for (const InjectAttribute::FieldInfo& field : GetFields<T>()) field.inject(&target);
    }

    // The injectable fields of T, collected once and cached.
    template <class T>
    [[nodiscard]] static const std::vector<InjectAttribute::FieldInfo>& GetFields();
    template <class T>
    [[nodiscard]] static std::vector<InjectAttribute::FieldInfo> GetInjectFields() {
        InjectAttribute::Fields<T> fields;
        if constexpr (HasInjectFields<T>) T::InjectFields(fields);
        return std::move(fields.list());
    }
    // Whether the class that declares the field names it as injectable.
    template <class T, class TField>
    [[nodiscard]] static bool HasInjectAttribute(std::shared_ptr<TField> T::*member);

    template <class T>
    [[nodiscard]] static std::shared_ptr<T> Resolve();

    // Through T's parameterless constructor; what it throws is thrown unchanged. A type without
    // one (an interface, say) can only be resolved after ReplaceComponent gave it an instance;
    // before that the request fails with std::logic_error "<type> has no parameterless constructor".
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> CreateComponent() {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            return std::make_shared<T>();
        else
            throw std::logic_error(Engine::Di::TypeNameOf<T>() + " has no parameterless constructor");
    }

    // Caches the instance for T and puts it into every injectable field of type T of the
    // cached instances.
    template <class T>
    static void ReplaceComponent(std::shared_ptr<T> instance);

    static void ClearCache();

    // Whether the type has an instance (or one under construction) cached.
    template <class T>
    [[nodiscard]] static bool IsCached() {
        return components().contains(typeid(T));
    }

private:
    template <class T>
    static constexpr bool HasInjectFields = requires(InjectAttribute::Fields<T>& f) { T::InjectFields(f); };

    struct Component {
        std::shared_ptr<void> instance;  // null: the placeholder of a construction under way
        Engine::Rx::IDisposable* disposable = nullptr;
        // Sets the instance's injectable fields of one type to a value.
        std::function<void(std::type_index, const std::shared_ptr<void>&)> setFieldsOfType;
    };

    template <class T>
    static Component Entry(const std::shared_ptr<T>& instance);

    [[nodiscard]] static std::unordered_map<std::type_index, Component>& components();
    [[nodiscard]] static std::unordered_map<std::type_index, std::vector<InjectAttribute::FieldInfo>>& cachedFields();
    [[noreturn]] static void Cyclic(const std::string& typeName);
};

template <class TOwner>
template <class TField>
InjectAttribute::Fields<TOwner>& InjectAttribute::Fields<TOwner>::Field(std::shared_ptr<TField> TOwner::*member,
                                                                         std::string name) {
    _fields.push_back(FieldInfo{
        std::move(name), typeid(TField), member,
        [member](void* owner) { static_cast<TOwner*>(owner)->*member = DependencyInjector::Resolve<TField>(); },
        [member](void* owner, const std::shared_ptr<void>& value) {
            static_cast<TOwner*>(owner)->*member = std::static_pointer_cast<TField>(value);
        }});
    return *this;
}

template <class TOwner>
template <class TBase>
InjectAttribute::Fields<TOwner>& InjectAttribute::Fields<TOwner>::Base() {
    static_assert(std::is_base_of_v<TBase, TOwner>, "Base<T> names a base class");
    for (InjectAttribute::FieldInfo& field : DependencyInjector::GetInjectFields<TBase>()) {
        auto inject = std::move(field.inject);
        auto set = std::move(field.set);
        _fields.push_back(FieldInfo{
            std::move(field.name), field.type, std::move(field.member),
            [inject](void* owner) { inject(static_cast<TBase*>(static_cast<TOwner*>(owner))); },
            [set](void* owner, const std::shared_ptr<void>& value) {
                set(static_cast<TBase*>(static_cast<TOwner*>(owner)), value);
            }});
    }
    return *this;
}

template <class T>
const std::vector<InjectAttribute::FieldInfo>& DependencyInjector::GetFields() {
    auto& cache = cachedFields();
    auto it = cache.find(typeid(T));
    if (it == cache.end()) it = cache.emplace(typeid(T), GetInjectFields<T>()).first;
    return it->second;
}

template <class T, class TField>
bool DependencyInjector::HasInjectAttribute(std::shared_ptr<TField> T::*member) {
    for (const InjectAttribute::FieldInfo& field : GetFields<T>())
        if (const auto* marked = std::any_cast<std::shared_ptr<TField> T::*>(&field.member); marked && *marked == member)
            return true;
    return false;
}

template <class T>
DependencyInjector::Component DependencyInjector::Entry(const std::shared_ptr<T>& instance) {
    Component entry;
    entry.instance = instance;
    if constexpr (std::is_base_of_v<Engine::Rx::IDisposable, T>) entry.disposable = instance.get();
    T* raw = instance.get();
    entry.setFieldsOfType = [raw](std::type_index type, const std::shared_ptr<void>& value) {
        for (const InjectAttribute::FieldInfo& field : GetFields<T>())
            if (field.type == type) field.set(raw, value);
    };
    return entry;
}

template <class T>
std::shared_ptr<T> DependencyInjector::Resolve() {
    auto& cache = components();
    if (auto it = cache.find(typeid(T)); it != cache.end()) {
        if (!it->second.instance) Cyclic(Engine::Di::TypeNameOf<T>());
        return std::static_pointer_cast<T>(it->second.instance);
    }
    cache.emplace(typeid(T), Component{});  // the placeholder
    std::shared_ptr<T> instance;
    try {
        instance = CreateComponent<T>();
    } catch (...) {
        // A failed construction must not look like a cycle to the next request.
        components().erase(typeid(T));
        throw;
    }
    components().insert_or_assign(typeid(T), Entry(instance));
    return instance;
}

template <class T>
void DependencyInjector::ReplaceComponent(std::shared_ptr<T> instance) {
    components().insert_or_assign(typeid(T), Entry(instance));
    const std::shared_ptr<void> value = instance;
    for (auto& [type, component] : components())
        if (component.instance) component.setFieldsOfType(typeid(T), value);
}

}  // namespace Plugins::UITest
