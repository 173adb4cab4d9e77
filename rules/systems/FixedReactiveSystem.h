#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/di/TypeName.h"
#include "engine/ecs/Collector.h"
#include "engine/ecs/ISystem.h"
#include "rules/bootstrap/IFixedSystem.h"

namespace Ecs {

// A reactive system that reacts at the physics rate: its step runs from Fixed, and the frame's
// Execute does nothing. The collector comes from the subclass's static GetTrigger; a subclass that
// overrides Execute(entities) says `using FixedReactiveSystem::Execute;` to keep the step visible.
template <class TEntity>
class FixedReactiveSystem : public Engine::Ecs::IReactiveSystem, public IFixedSystem {
 public:
  explicit FixedReactiveSystem(std::unique_ptr<Engine::Ecs::Collector<TEntity>> collector)
      : _collector(std::move(collector)) {}
  // The buffer's retains are made in the system's name.
  FixedReactiveSystem(const FixedReactiveSystem&) = delete;
  FixedReactiveSystem& operator=(const FixedReactiveSystem&) = delete;
  ~FixedReactiveSystem() override { _collector->Deactivate(); }

  [[nodiscard]] const std::string& ToString() {
    if (_toStringCache.empty()) {
      _toStringCache = "ReactiveSystem(" + Engine::Di::ShortTypeName(Engine::Di::TypeName(typeid(*this))) + ")";
    }
    return _toStringCache;
  }

  void Activate() override { _collector->Activate(); }
  void Deactivate() override { _collector->Deactivate(); }
  void Clear() override { _collector->ClearCollectedEntities(); }

  void Execute() override {}

  void Fixed() override {
    if (_collector->count() == 0) return;
    struct EndOfBatch {
      FixedReactiveSystem& system;
      ~EndOfBatch() {
        system._collector->ClearCollectedEntities();
        for (TEntity* entity : system._buffer) entity->Release(&system);
        system._buffer.clear();
      }
    } endOfBatch{*this};
    for (TEntity* entity : _collector->collectedEntities()) {
      if (Filter(entity)) {
        entity->Retain(this);
        _buffer.push_back(entity);
      }
    }
    _collector->ClearCollectedEntities();
    if (!_buffer.empty()) Execute(_buffer);
  }

 protected:
  virtual bool Filter(TEntity* entity) = 0;
  virtual void Execute(std::vector<TEntity*>& entities) = 0;

 private:
  std::unique_ptr<Engine::Ecs::Collector<TEntity>> _collector;
  std::vector<TEntity*> _buffer;
  std::string _toStringCache;
};

}  // namespace Ecs
