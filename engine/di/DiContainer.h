#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/di/DiException.h"
#include "engine/di/SignalBus.h"
#include "engine/di/TypeName.h"

namespace Engine::Di {

class DiContainer;
class Installer;

namespace Detail {

using ErasedPtr = std::shared_ptr<void>;
using ArgList = std::vector<std::any>;

// One source of objects. Every contract of one Bind statement shares it, so a single object
// serves all of them.
struct Provider {
    std::type_index concrete = typeid(void);
    std::string concreteName;
    std::function<ErasedPtr(DiContainer&, const ArgList&)> create;  // the concrete object, type-erased
    bool takesArguments = false;
    bool single = false;
    ArgList arguments;
    ErasedPtr instance;
    bool resolving = false;
};

struct ContractSlot {
    std::type_index type;
    std::string name;
    std::function<ErasedPtr(const ErasedPtr& concrete)> upcast;  // concrete object to this contract
};

struct BindStatement {
    std::vector<ContractSlot> contracts;
    std::shared_ptr<Provider> provider = std::make_shared<Provider>();
    std::optional<std::string> id;
    std::optional<std::type_index> injectedInto;
    std::string injectedIntoName;
    bool nonLazy = false;
    bool nonLazyDone = false;
    std::size_t order = 0;
};

// The type whose constructor arguments are being resolved, for WhenInjectedInto.
[[nodiscard]] const std::type_info* CurrentTarget() noexcept;

class TargetScope {
public:
    explicit TargetScope(const std::type_info& target) noexcept;
    ~TargetScope();
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

private:
    const std::type_info* previous_;
};

template <class X, class C>
std::function<ErasedPtr(const ErasedPtr&)> MakeUpcast() {
    static_assert(std::is_convertible_v<X*, C*>, "the bound type does not implement one of the binding's contracts");
    return [](const ErasedPtr& p) -> ErasedPtr { return std::shared_ptr<C>(std::static_pointer_cast<X>(p)); };
}

template <class T>
inline constexpr bool CanInstantiate =
    !std::is_abstract_v<T> && (HasInject<T> || std::is_default_constructible_v<T>);

template <class A>
std::any ToArgument(A&& value) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) return std::any(std::string(value));
    else return std::any(D(std::forward<A>(value)));
}

}  // namespace Detail

// Scope, identifier, condition, arguments and eager creation of a binding, shared by every binder.
template <class Self>
class ScopeMethods {
public:
    Self& AsSingle() {
        Statement().provider->single = true;
        return self();
    }
    Self& AsTransient() {
        Statement().provider->single = false;
        return self();
    }
    // Created when the container is built, not on first use.
    Self& NonLazy() {
        Statement().nonLazy = true;
        return self();
    }
    Self& WithId(std::string id) {
        Statement().id = std::move(id);
        return self();
    }
    // Only resolved for the constructor of exactly T (not of its subclasses).
    template <class T>
    Self& WhenInjectedInto() {
        Statement().injectedInto = std::type_index(typeid(T));
        Statement().injectedIntoName = TypeNameOf<T>();
        return self();
    }
    // Constructor arguments matched by exact type before the container is asked; text literals count
    // as std::string. Every argument must be used.
    template <class... A>
    Self& WithArguments(A&&... arguments) {
        (Statement().provider->arguments.push_back(Detail::ToArgument(std::forward<A>(arguments))), ...);
        return self();
    }

    // For handing the binding on as a ScopeBinder.
    [[nodiscard]] std::shared_ptr<Detail::BindStatement> StatementHandle() const noexcept { return statement_; }

protected:
    explicit ScopeMethods(std::shared_ptr<Detail::BindStatement> statement) : statement_(std::move(statement)) {}
    Detail::BindStatement& Statement() const { return *statement_; }
    std::shared_ptr<Detail::BindStatement> statement_;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// A binding whose types are no longer known at compile time: only its scope and conditions can be set.
class ScopeBinder : public ScopeMethods<ScopeBinder> {
public:
    explicit ScopeBinder(std::shared_ptr<Detail::BindStatement> statement) : ScopeMethods(std::move(statement)) {}
};

// The binder of Bind<...>(): the contracts are fixed, the source (TConcrete) can still be chosen.
template <class TConcrete, class... TContracts>
class Binder : public ScopeMethods<Binder<TConcrete, TContracts...>> {
    using Base = ScopeMethods<Binder<TConcrete, TContracts...>>;

public:
    explicit Binder(std::shared_ptr<Detail::BindStatement> statement) : Base(std::move(statement)) {
        if constexpr (Detail::CanInstantiate<TConcrete> && (std::is_convertible_v<TConcrete*, TContracts*> && ...))
            SetConstructed<TConcrete>();
    }

    // Built by the container through the class's Inject list.
    template <class TImpl>
    Binder<TImpl, TContracts...> To() {
        static_assert(Detail::CanInstantiate<TImpl>,
                      "To<T>() needs a concrete T with a default constructor or an Inject list");
        Binder<TImpl, TContracts...> next(this->statement_, 0);
        next.template SetConstructed<TImpl>();
        return next;
    }

    template <class X>
    Binder<X, TContracts...> FromInstance(std::shared_ptr<X> instance) {
        Binder<X, TContracts...> next(this->statement_, 0);
        next.SetSource([instance](DiContainer&, const Detail::ArgList&) -> Detail::ErasedPtr { return instance; },
                       TypeNameOf<X>(), false);
        return next;
    }

    // method(DiContainer&) returns std::shared_ptr<X>; called once for a single, at each resolve for a transient.
    template <class F>
    auto FromMethod(F method) {
        using Result = std::invoke_result_t<F&, DiContainer&>;
        using X = typename Detail::IsSharedPtr<Result>::element;
        Binder<X, TContracts...> next(this->statement_, 0);
        next.SetSource([method](DiContainer& c, const Detail::ArgList&) mutable -> Detail::ErasedPtr { return method(c); },
                       TypeNameOf<X>(), false);
        return next;
    }

private:
    template <class, class...>
    friend class Binder;

    Binder(std::shared_ptr<Detail::BindStatement> statement, int /*no default source*/) : Base(std::move(statement)) {}

    template <class TImpl>
    void SetConstructed();
    void SetSource(std::function<Detail::ErasedPtr(DiContainer&, const Detail::ArgList&)> create, std::string name,
                   bool takesArguments) {
        auto& provider = *this->Statement().provider;
        provider.concrete = std::type_index(typeid(TConcrete));
        provider.concreteName = std::move(name);
        provider.create = std::move(create);
        provider.takesArguments = takesArguments;
        std::size_t i = 0;
        ((this->Statement().contracts[i++].upcast = Detail::MakeUpcast<TConcrete, TContracts>()), ...);
    }
};

// The container: bindings of contracts to sources, resolved locally first and then in the parent.
//
// Rules:
// - Resolve<T>() looks at this container's bindings of T with the same identifier whose condition
//   accepts the type being built; exactly one must match, else the parent is asked, else it fails
//   naming T. Two matches in one container fail as ambiguous.
// - ResolveAll<T>() is local: it lists this container's matching bindings of T in binding order and
//   never looks at the parent, so a scene's list of systems does not pick up the project's time
//   provider although the project binds it to the same interface.
// - A single creates its object on first resolve (or when the container is built, if NonLazy) and
//   shares it across every contract of its Bind statement; a transient creates one per resolve.
//   Separate Bind statements are separate objects.
// - The container owns what it creates; objects live until the container is destroyed.
// - Resolving the container itself or its SignalBus gives this container's own.
class DiContainer {
public:
    explicit DiContainer(std::shared_ptr<DiContainer> parent = nullptr);
    DiContainer(const DiContainer&) = delete;  // bindings point back at their container
    DiContainer& operator=(const DiContainer&) = delete;
    ~DiContainer();

    template <class... TContracts>
    Binder<std::tuple_element_t<0, std::tuple<TContracts...>>, TContracts...> Bind() {
        static_assert(sizeof...(TContracts) > 0, "Bind needs at least one contract");
        auto statement = NewStatement({Slot<TContracts>()...});
        return Binder<std::tuple_element_t<0, std::tuple<TContracts...>>, TContracts...>(std::move(statement));
    }

    // Removes this container's bindings of T (the parent's stay), then binds T afresh.
    template <class T>
    Binder<T, T> Rebind() {
        Unbind(typeid(T));
        return Bind<T>();
    }
    void Unbind(const std::type_info& contract);

    // Binds T to every contract of its Contracts list, built from its Inject list.
    template <class T>
    auto BindInterfacesTo() {
        return BindAllOf<T, false>(static_cast<typename Detail::ContractsOf<T>::type*>(nullptr));
    }
    // The same, and to T itself.
    template <class T>
    auto BindInterfacesAndSelfTo() {
        return BindAllOf<T, true>(static_cast<typename Detail::ContractsOf<T>::type*>(nullptr));
    }

    // Initialise, tick and dispose position of every object of concrete type T bound in this
    // container or its children; lower runs first, 0 when not given.
    template <class T>
    void BindExecutionOrder(int order) {
        executionOrders_[std::type_index(typeid(T))] = order;
    }
    [[nodiscard]] int ExecutionOrderOf(std::type_index concrete) const;

    template <class T>
    [[nodiscard]] std::shared_ptr<T> Resolve(const std::optional<std::string>& id = std::nullopt) {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), TypeNameOf<T>(), id, Detail::CurrentTarget(), true));
    }
    // Null when nothing here or up the chain binds T.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> TryResolve(const std::optional<std::string>& id = std::nullopt) {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), TypeNameOf<T>(), id, Detail::CurrentTarget(), false));
    }
    template <class T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> ResolveAll(const std::optional<std::string>& id = std::nullopt) {
        std::vector<std::shared_ptr<T>> result;
        for (auto& entry : ResolveAllErased(typeid(T), id, Detail::CurrentTarget()))
            result.push_back(std::static_pointer_cast<T>(entry.object));
        return result;
    }

    // Builds T through its Inject list without binding it; arguments as for WithArguments.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Instantiate(Detail::ArgList arguments = {});

    template <class... A>
    static Detail::ArgList Arguments(A&&... arguments) {
        return Detail::ArgList{Detail::ToArgument(std::forward<A>(arguments))...};
    }

    // Runs an installer against this container (injected first, then installing).
    void Install(Installer& installer);
    template <class T, class... A>
    void Install(A&&... arguments) {
        T installer(std::forward<A>(arguments)...);
        Install(static_cast<Installer&>(installer));
    }

    // Creates every NonLazy binding not created yet, in binding order.
    void ResolveNonLazy();

    // One resolved binding of a contract, for lifecycle lists that are sorted by execution order.
    struct Resolved {
        Detail::ErasedPtr object;  // points at the contract
        std::type_index concrete;
        std::size_t order;
    };
    [[nodiscard]] std::vector<Resolved> ResolveAllErased(const std::type_info& contract,
                                                         const std::optional<std::string>& id,
                                                         const std::type_info* target);

    [[nodiscard]] SignalBus& Bus() noexcept { return bus_; }
    [[nodiscard]] const std::shared_ptr<DiContainer>& Parent() const noexcept { return parent_; }

    // Ends the bus's subscriptions; later resolves fail.
    void Dispose();
    [[nodiscard]] bool isDisposed() const noexcept { return disposed_; }

private:
    template <class T>
    static Detail::ContractSlot Slot() {
        return Detail::ContractSlot{std::type_index(typeid(T)), TypeNameOf<T>(), nullptr};
    }

    template <class T, bool Self, class... C>
    auto BindAllOf(Contracts<C...>*) {
        static_assert(sizeof...(C) > 0 || Self, "the class lists no contracts");
        if constexpr (Self) return Bind<C..., T>().template To<T>();
        else return Bind<C...>().template To<T>();
    }
    template <class T, bool Self>
    auto BindAllOf(void*) {
        static_assert(HasContracts<T>, "binding to all interfaces needs `using Contracts = Engine::Di::Contracts<...>;` in the class");
        return Bind<T>();
    }

    std::shared_ptr<Detail::BindStatement> NewStatement(std::vector<Detail::ContractSlot> contracts);
    Detail::ErasedPtr ResolveErased(const std::type_info& contract, const std::string& contractName,
                                    const std::optional<std::string>& id, const std::type_info* target, bool required);
    Detail::ErasedPtr Obtain(Detail::BindStatement& statement);
    std::vector<std::pair<Detail::BindStatement*, std::size_t>> Matches(const std::type_info& contract,
                                                                        const std::optional<std::string>& id,
                                                                        const std::type_info* target);
    void ThrowIfDisposed(const std::string& contractName) const;

    template <class A>
    A Argument(Detail::ArgList& arguments, std::vector<bool>& used);
    static void CheckAllUsed(const Detail::ArgList& arguments, const std::vector<bool>& used, const std::string& target);

    std::shared_ptr<DiContainer> parent_;
    SignalBus bus_;
    std::vector<std::shared_ptr<Detail::BindStatement>> statements_;  // binding order
    std::unordered_map<std::type_index, std::vector<std::pair<Detail::BindStatement*, std::size_t>>> byContract_;
    std::unordered_map<std::type_index, int> executionOrders_;
    bool disposed_ = false;
};

template <class TConcrete, class... TContracts>
template <class TImpl>
void Binder<TConcrete, TContracts...>::SetConstructed() {
    SetSource([](DiContainer& c, const Detail::ArgList& args) -> Detail::ErasedPtr { return c.Instantiate<TImpl>(args); },
              TypeNameOf<TImpl>(), true);
}

template <class A>
A DiContainer::Argument(Detail::ArgList& arguments, std::vector<bool>& used) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!used[i] && arguments[i].type() == typeid(A)) {
            used[i] = true;
            return std::any_cast<A>(std::move(arguments[i]));
        }
    }
    if constexpr (Detail::IsSharedPtr<A>::value) {
        return Resolve<typename Detail::IsSharedPtr<A>::element>();
    } else if constexpr (Detail::IsSharedPtrVector<A>::value) {
        return ResolveAll<typename Detail::IsSharedPtrVector<A>::element>();
    } else if constexpr (Detail::IsOptional<A>::value) {
        auto found = TryResolve<typename Detail::IsOptional<A>::element>();
        return found ? A(*found) : A();
    } else {
        return *Resolve<A>();
    }
}

template <class T>
std::shared_ptr<T> DiContainer::Instantiate(Detail::ArgList arguments) {
    static_assert(Detail::CanInstantiate<T>,
                  "the container builds only concrete classes with a default constructor or an Inject list");
    std::vector<bool> used(arguments.size(), false);
    std::shared_ptr<T> result;
    if constexpr (HasInject<T>) {
        result = [&]<class... A>(Inject<A...>*) {
            Detail::TargetScope scope(typeid(T));
            std::tuple<A...> values{Argument<A>(arguments, used)...};  // braces: resolved left to right
            CheckAllUsed(arguments, used, TypeNameOf<T>());
            return std::apply([](auto&&... v) { return std::make_shared<T>(std::move(v)...); }, std::move(values));
        }(static_cast<typename T::Inject*>(nullptr));
    } else {
        CheckAllUsed(arguments, used, TypeNameOf<T>());
        result = std::make_shared<T>();
    }
    return result;
}

}  // namespace Engine::Di
