#pragma once

#include <any>
#include <memory>

#include "engine/di/Contracts.h"
#include "engine/di/DiContainer.h"

namespace Engine::Di {

// Creates TValue on demand, injected from the container the factory is bound in; the Create
// arguments are given to TValue's constructor by type, like WithArguments.
template <class TValue, class... TArgs>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual std::shared_ptr<TValue> Create(TArgs... args) = 0;
};

template <class TValue, class... TArgs>
class PlaceholderFactory : public IFactory<TValue, TArgs...> {
public:
    using Contracts = Di::Contracts<IFactory<TValue, TArgs...>>;
    using Inject = Di::Inject<std::shared_ptr<DiContainer>>;

    explicit PlaceholderFactory(std::shared_ptr<DiContainer> container) : container_(std::move(container)) {}

    std::shared_ptr<TValue> Create(TArgs... args) override {
        return container_->Instantiate<TValue>(DiContainer::Arguments(std::move(args)...));
    }

private:
    std::shared_ptr<DiContainer> container_;
};

}  // namespace Engine::Di
