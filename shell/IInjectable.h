#pragma once

#include <memory>
#include <tuple>
#include <utility>

#include "engine/di/Contracts.h"
#include "engine/di/DiContainer.h"

namespace ContainerUtil {

// A component that takes its collaborators from the container after it exists: the parts of an
// object template are built by the template, not by the container, so they cannot have their
// collaborators passed to their constructors.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(Engine::Di::DiContainer& container) = 0;
};

namespace Detail {

// The injection method's parameters, resolved by the container as a constructor's Inject list is.
template <class... A>
struct InjectArguments {
    using Inject = Engine::Di::Inject<A...>;
    explicit InjectArguments(A... values) : values(std::move(values)...) {}
    std::tuple<A...> values;
};

}  // namespace Detail

// Gives Derived the injection method Construct(A...): InjectFrom resolves each A by the rules of
// a constructor's Inject list (Contracts.h) and calls it. Bindings made WhenInjectedInto<Derived>
// are not seen, since no constructor of Derived is being resolved.
template <class Derived, class... A>
class InjectMethod : public IInjectable {
public:
    void InjectFrom(Engine::Di::DiContainer& container) final {
        auto arguments = container.Instantiate<Detail::InjectArguments<A...>>();
        std::apply([this](auto&... values) { static_cast<Derived&>(*this).Construct(std::move(values)...); },
                   arguments->values);
    }
};

}  // namespace ContainerUtil
