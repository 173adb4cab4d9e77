#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/DiException.h"
#include "engine/di/TypeName.h"

namespace ContainerUtil {

// An object handed to BindFromSubstitutions, with the type it is bound as.
struct SubstitutableInstance {
    std::type_index type;
    std::function<void(Engine::Di::DiContainer&)> bind;

    template <class T>
    static SubstitutableInstance Of(std::shared_ptr<T> instance);
};

// The process-wide table in which tests register, before the containers are built, a replacement
// instance or implementation type for a contract; the installers bind through it, so an empty
// table binds the real implementations. Not tied to any container: fill it before the project
// context is built and clear it when a test ends. Main thread only, no lock.
class ResourceSubstitute {
public:
    // Fails when T already has a substitute instance.
    template <class T>
    static void AddSubstitute(std::shared_ptr<T> instance) {
        if (Data().contains(typeid(T))) Duplicate(Engine::Di::TypeNameOf<T>());
        Data().emplace(typeid(T), std::move(instance));
    }
    // Fails when T already has a substitute type.
    template <class T, class TSub>
    static void AddSubstitute() {
        if (Types().contains(typeid(T))) Duplicate(Engine::Di::TypeNameOf<T>());
        Types().emplace(typeid(T), MakeType<T, TSub>());
    }
    template <class T>
    static void ReplaceSubstitute(std::shared_ptr<T> instance) {
        Data().insert_or_assign(typeid(T), std::move(instance));
    }
    template <class T, class TSub>
    static void ReplaceSubstitute() {
        Types().insert_or_assign(typeid(T), MakeType<T, TSub>());
    }
    // Removes T's instance and type; true when either was there.
    template <class T>
    static bool RemoveSubstitute() {
        const bool data = Data().erase(typeid(T)) > 0;
        const bool type = Types().erase(typeid(T)) > 0;
        return data || type;
    }
    template <class T>
    static bool GetSubstituteData(std::shared_ptr<T>& substitute) {
        auto it = Data().find(typeid(T));
        if (it == Data().end()) {
            substitute = nullptr;
            return false;
        }
        substitute = std::any_cast<std::shared_ptr<T>>(it->second);
        return true;
    }
    template <class T>
    static bool GetSubstituteType(std::optional<std::type_index>& substitute) {
        auto it = Types().find(typeid(T));
        if (it == Types().end()) {
            substitute.reset();
            return false;
        }
        substitute = it->second.type;
        return true;
    }
    static void Clear();

    // T to its registered non-null instance, else to TImpl; the caller picks the scope.
    template <class T, class TImpl>
    static Engine::Di::ScopeBinder BindFromSubstitute(Engine::Di::DiContainer& container) {
        std::shared_ptr<T> substitute;
        if (GetSubstituteData<T>(substitute) && substitute)
            return Engine::Di::ScopeBinder(container.Bind<T>().FromInstance(substitute).StatementHandle());
        return Engine::Di::ScopeBinder(container.Bind<T>().template To<TImpl>().StatementHandle());
    }
    // The interfaces of T's registered implementation type, else of TImpl.
    template <class T, class TImpl>
    static Engine::Di::ScopeBinder BindSubstituteInterfacesTo(Engine::Di::DiContainer& container) {
        auto it = Types().find(typeid(T));
        if (it != Types().end()) return it->second.bindInterfaces(container);
        return Engine::Di::ScopeBinder(container.BindInterfacesTo<TImpl>().StatementHandle());
    }
    // Completes a binding of T with T's registered instance, else with `instance`.
    template <class T, class TBinder>
    static auto FromSubstitute(TBinder binder, std::shared_ptr<T> instance) {
        std::shared_ptr<T> substitute;
        if (GetSubstituteData<T>(substitute) && substitute) instance = substitute;
        return binder.FromInstance(std::move(instance));
    }
    template <class T>
    static Engine::Di::ScopeBinder BindFromSubstitute(Engine::Di::DiContainer& container, std::shared_ptr<T> instance) {
        return Engine::Di::ScopeBinder(FromSubstitute<T>(container.Bind<T>(), std::move(instance)).StatementHandle());
    }
    // Each object bound as its type, to the instance registered for that type or to itself, in order.
    static void BindFromSubstitutions(Engine::Di::DiContainer& container, const std::vector<SubstitutableInstance>& instances);

private:
    struct TypeEntry {
        std::type_index type;
        std::function<Engine::Di::ScopeBinder(Engine::Di::DiContainer&)> bindInterfaces;
    };

    template <class T, class TSub>
    static TypeEntry MakeType() {
        static_assert(std::is_base_of_v<T, TSub>, "a substitute type implements its contract");
        return TypeEntry{typeid(TSub), [](Engine::Di::DiContainer& c) {
                             return Engine::Di::ScopeBinder(c.BindInterfacesTo<TSub>().StatementHandle());
                         }};
    }

    [[noreturn]] static void Duplicate(const std::string& contract);
    static std::unordered_map<std::type_index, std::any>& Data();
    static std::unordered_map<std::type_index, TypeEntry>& Types();
};

template <class T>
SubstitutableInstance SubstitutableInstance::Of(std::shared_ptr<T> instance) {
    return SubstitutableInstance{typeid(T), [instance](Engine::Di::DiContainer& c) {
                                     (void)ResourceSubstitute::BindFromSubstitute<T>(c, instance);
                                 }};
}

}  // namespace ContainerUtil
