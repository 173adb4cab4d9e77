#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The contracts that generated entity-state converters build on: a converter between one entity
// and its state, and a service for whole lists. A state holds copies of component values, never
// the entity's pooled components, so a later replace or destroy leaves a taken state unchanged.
namespace QarEcsStates::Interfaces {

template <class TEntity, class TState>
class IEntityConverter {
public:
    virtual ~IEntityConverter() = default;
    // A state copied from the entity, or nothing when it has none of the state's components.
    [[nodiscard]] virtual std::optional<TState> ConvertToState(const TEntity& entity) = 0;
    // Adds to the entity the components the state holds.
    virtual void ConvertToEntity(TEntity& entity, const TState& state) = 0;
};

template <class TContext, class TEntity, class TState>
class IEntityConverterService {
public:
    virtual ~IEntityConverterService() = default;
    [[nodiscard]] virtual std::vector<TState> ConvertToStates(const std::vector<TEntity*>& entities) = 0;
    [[nodiscard]] virtual std::vector<TEntity*> ConvertToEntities(TContext& context, const std::vector<TState>& states) = 0;
};

}  // namespace QarEcsStates::Interfaces

namespace QarEcsStates::Abstracts {

// TContext creates entities of TEntity (CreateEntity returns TEntity*).
template <class TContext, class TEntity, class TState>
class AbstractEntityConverterService : public Interfaces::IEntityConverterService<TContext, TEntity, TState> {
public:
    explicit AbstractEntityConverterService(std::shared_ptr<Interfaces::IEntityConverter<TEntity, TState>> converter)
        : _converter(std::move(converter)) {}

    // Entities without a state are skipped, so the result may be shorter than the input.
    [[nodiscard]] std::vector<TState> ConvertToStates(const std::vector<TEntity*>& entities) override {
        std::vector<TState> states;
        for (TEntity* entity : entities) {
            if (entity == nullptr) continue;
            if (std::optional<TState> state = _converter->ConvertToState(*entity)) states.push_back(std::move(*state));
        }
        return states;
    }

    // One new entity of the context per state.
    [[nodiscard]] std::vector<TEntity*> ConvertToEntities(TContext& context, const std::vector<TState>& states) override {
        std::vector<TEntity*> entities;
        entities.reserve(states.size());
        for (const TState& state : states) {
            TEntity* entity = context.CreateEntity();
            _converter->ConvertToEntity(*entity, state);
            entities.push_back(entity);
        }
        return entities;
    }

protected:
    std::shared_ptr<Interfaces::IEntityConverter<TEntity, TState>> _converter;
};

}  // namespace QarEcsStates::Abstracts
