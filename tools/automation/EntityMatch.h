#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/ecs/Entity.h"
#include "model/Contexts.h"
#include "tools/automation/Condition.h"
#include "tools/automation/WaitCondition.h"

namespace Engine::Core {
class Engine;
}

// Conditions on the entities of the Game context.
namespace UITest::Custom::Conditions {

class IEntityMatchCase {
public:
    virtual ~IEntityMatchCase() = default;
    [[nodiscard]] virtual std::string ToString() = 0;
    [[nodiscard]] virtual bool Filter(Engine::Ecs::Entity& entity) = 0;
    [[nodiscard]] virtual bool Match(const std::vector<Engine::Ecs::Entity*>& entities) = 0;
};

// What a set of entities of type TEntity must be like: the filter picks the entities, then the
// custom condition on the whole list, the count condition on its size and the entity condition
// on each entity are tried in that order; each is optional. The text names the case and the
// outcome of the last match: "<name> : Success" or the first condition that failed.
template <class TEntity>
class EntityMatchCase final : public IEntityMatchCase {
public:
    class Builder;

    [[nodiscard]] std::string ToString() override { return _conditionName + " : " + _notMatchCase; }

    // Entities of another type are refused; without a filter every TEntity is taken.
    [[nodiscard]] bool Filter(Engine::Ecs::Entity& entity) override {
        auto* typed = dynamic_cast<TEntity*>(&entity);
        return typed && (!_filter || _filter(*typed));
    }

    [[nodiscard]] bool Match(const std::vector<Engine::Ecs::Entity*>& entities) override {
        _entitiesBuffer.clear();
        for (Engine::Ecs::Entity* entity : entities)
            if (auto* typed = dynamic_cast<TEntity*>(entity)) _entitiesBuffer.push_back(typed);
        if (_customMatchCondition && !_customMatchCondition(_entitiesBuffer)) {
            _notMatchCase = "Unexpected custom match case";
            return false;
        }
        if (_countCondition && !_countCondition(static_cast<int>(_entitiesBuffer.size()))) {
            _notMatchCase = fmt::format("Unexpected count case, actual count: {}", _entitiesBuffer.size());
            return false;
        }
        if (_entityMatchCondition)
            for (TEntity* entity : _entitiesBuffer)
                if (!_entityMatchCondition(*entity)) {
                    _notMatchCase = "Unexpected entity match case";
                    return false;
                }
        _notMatchCase = "Success";
        return true;
    }

private:
    std::vector<TEntity*> _entitiesBuffer;
    std::string _conditionName;
    std::string _notMatchCase;
    std::function<bool(TEntity&)> _filter;
    std::function<bool(int)> _countCondition;
    std::function<bool(TEntity&)> _entityMatchCondition;
    std::function<bool(const std::vector<TEntity*>&)> _customMatchCondition;
};

// Sets up a match case fluently; Build gives a new waiting step over it each time, with a
// time-out of 2 s unless set.
template <class TEntity>
class EntityMatchCase<TEntity>::Builder {
public:
    explicit Builder(Engine::Core::Engine& engine) : _engine(engine) {}

    Builder& SetConditionName(std::string name) {
        _entityMatchCase->_conditionName = std::move(name);
        return *this;
    }
    Builder& SetEntityFilter(std::function<bool(TEntity&)> filter) {
        _entityMatchCase->_filter = std::move(filter);
        return *this;
    }
    // The number of filtered entities must be count.
    Builder& SetCount(int count) {
        _entityMatchCase->_countCondition = [count](int actual) { return actual == count; };
        return *this;
    }
    Builder& SetEntityMatch(std::function<bool(TEntity&)> match) {
        _entityMatchCase->_entityMatchCondition = std::move(match);
        return *this;
    }
    Builder& SetCustomMatch(std::function<bool(const std::vector<TEntity*>&)> customMatch) {
        _entityMatchCase->_customMatchCondition = std::move(customMatch);
        return *this;
    }
    Builder& SetTimeout(float timeoutS) {
        _timeoutS = timeoutS;
        return *this;
    }

    [[nodiscard]] std::shared_ptr<Plugins::UITest::Conditions::WaitCondition> Build() const;

private:
    Engine::Core::Engine& _engine;
    std::shared_ptr<EntityMatchCase<TEntity>> _entityMatchCase = std::make_shared<EntityMatchCase<TEntity>>();
    float _timeoutS = 2.0f;
};

// The match case holds for the entities of the shared root's Game context that pass its filter.
// An empty Game context never matches. Written "EntityMatch(<match case>)".
class EntityMatch final : public Plugins::UITest::Conditions::ICondition {
public:
    explicit EntityMatch(std::shared_ptr<IEntityMatchCase> matchCase) : _matchCase(std::move(matchCase)) {}

    [[nodiscard]] bool Satisfied() override {
        const auto& all = Contexts::sharedInstance().game().GetEntities();
        if (all.empty()) return false;
        _entities.clear();
        for (GameEntity* entity : all)
            if (_matchCase->Filter(*entity)) _entities.push_back(entity);
        return _matchCase->Match(_entities);
    }
    [[nodiscard]] std::string ToString() override { return fmt::format("EntityMatch({})", _matchCase->ToString()); }

private:
    std::shared_ptr<IEntityMatchCase> _matchCase;
    std::vector<Engine::Ecs::Entity*> _entities;
};

template <class TEntity>
std::shared_ptr<Plugins::UITest::Conditions::WaitCondition> EntityMatchCase<TEntity>::Builder::Build() const {
    return std::make_shared<Plugins::UITest::Conditions::WaitCondition>(
        _engine, std::make_shared<EntityMatch>(_entityMatchCase), _timeoutS);
}

}  // namespace UITest::Custom::Conditions
