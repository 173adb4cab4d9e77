#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine::Di {

// There is no reflection, so a class states what the container may know about it:
//
//   class CardDealSystem : public IExecuteSystem, public ISystemDisposable, public Rx::IDisposable {
//   public:
//       using Contracts = Engine::Di::Contracts<IExecuteSystem, ISystemDisposable, Rx::IDisposable>;
//       using Inject = Engine::Di::Inject<std::shared_ptr<ITimeProvider>, std::vector<std::shared_ptr<IFoo>>, int>;
//       CardDealSystem(std::shared_ptr<ITimeProvider>, std::vector<std::shared_ptr<IFoo>>, int);
//   };
//
// `Contracts` lists every interface that "bind to all interfaces" binds. An interface missing from the
// list is silently left out of every list resolution and lifecycle call of that contract, so a class's
// test pins its list with DeclaresContract. A derived class inherits its base's list unless it
// declares its own, which is the usual way to forget an entry.
//
// `Inject` lists the constructor's parameter types in order. Each parameter is filled from the
// binding's WithArguments when one of exactly that type is left, else from the container:
// std::shared_ptr<I> resolves I, std::vector<std::shared_ptr<I>> resolves every I of the asking
// container, std::optional<V> resolves V when something binds it and is empty otherwise, and any
// other type V resolves V and copies it. A class without `Inject` is built
// with its default constructor.
template <class... TContracts>
struct Contracts {};

template <class... TArgs>
struct Inject {};

namespace Detail {

template <class T, class = void>
struct ContractsOf {
    using type = void;
};
template <class T>
struct ContractsOf<T, std::void_t<typename T::Contracts>> {
    using type = typename T::Contracts;
};

template <class List, class I>
struct ListHas;
template <class I, class... C>
struct ListHas<Contracts<C...>, I> : std::bool_constant<(std::is_same_v<C, I> || ...)> {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using element = T;
};

template <class T>
struct IsSharedPtrVector : std::false_type {};
template <class T>
struct IsSharedPtrVector<std::vector<std::shared_ptr<T>>> : std::true_type {
    using element = T;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using element = T;
};

}  // namespace Detail

template <class T>
inline constexpr bool HasContracts = !std::is_void_v<typename Detail::ContractsOf<T>::type>;

template <class T>
inline constexpr bool HasInject = requires { typename T::Inject; };

// True when T's contract list names I; for tests that pin a class's list.
template <class T, class I>
inline constexpr bool DeclaresContract = [] {
    if constexpr (HasContracts<T>) return Detail::ListHas<typename Detail::ContractsOf<T>::type, I>::value;
    else return false;
}();

}  // namespace Engine::Di
