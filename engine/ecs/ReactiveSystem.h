#pragma once

// An execute system that handles the entities its collector gathered since its last step.
//
// The collector is made before the system body runs and is active from then on, so entities
// changed during initialisation are handled in the first step. A derived system passes it from a
// static GetTrigger:
//
//   class CardPlaySystem : public ReactiveSystem<ActionEntity> {
//    public:
//     explicit CardPlaySystem(ActionContext& context) : ReactiveSystem(GetTrigger(context)) {}
//     using ReactiveSystem::Execute;  // the step; Execute(entities) below would hide it
//    private:
//     static std::unique_ptr<Collector<ActionEntity>> GetTrigger(ActionContext& context) {
//       return context.CreateCollector(ActionMatcher::CardPlay());
//     }
//     bool Filter(ActionEntity* entity) override { ... }
//     void Execute(std::vector<ActionEntity*>& entities) override { ... }
//   };
//
// One step (Execute()):
//   1. nothing when the collector is empty;
//   2. each collected entity, in collection order, that passes Filter is retained by the system
//      and put in the buffer;
//   3. the collector is emptied;
//   4. Execute(buffer) when the buffer is not empty;
//   5. every buffered entity is released and the buffer emptied.
// Step 5 also happens when Filter or Execute(buffer) throws: the batch is dropped, not retried,
// and the exception propagates. Filter only reads (it runs while the collection is walked);
// entities changed during Execute(buffer) are collected for the next step.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ecs/Collector.h"
#include "engine/ecs/ISystem.h"

namespace Engine::Ecs {

template <class TEntity>
class ReactiveSystem : public IReactiveSystem {
 public:
  explicit ReactiveSystem(std::unique_ptr<Collector<TEntity>> collector) : collector_(std::move(collector)) {}
  // The buffer's retains are made in the system's name.
  ReactiveSystem(const ReactiveSystem&) = delete;
  ReactiveSystem& operator=(const ReactiveSystem&) = delete;

  void Activate() override { collector_->Activate(); }
  void Deactivate() override { collector_->Deactivate(); }
  void Clear() override { collector_->ClearCollectedEntities(); }

  void Execute() final {
    if (collector_->count() == 0) return;
    // Whatever happens below, the batch ends here: the buffer is released, and a batch whose filter
    // threw is dropped from the collector too. Entities collected during Execute(buffer) stay for
    // the next step.
    struct EndOfBatch {
      ReactiveSystem& system;
      bool collectorEmptied = false;
      ~EndOfBatch() {
        if (!collectorEmptied) system.collector_->ClearCollectedEntities();
        for (TEntity* entity : system.buffer_) entity->Release(&system);
        system.buffer_.clear();
      }
    } endOfBatch{*this};
    for (TEntity* entity : collector_->collectedEntities()) {
      if (Filter(entity)) {
        entity->Retain(this);
        buffer_.push_back(entity);
      }
    }
    collector_->ClearCollectedEntities();
    endOfBatch.collectorEmptied = true;
    if (!buffer_.empty()) Execute(buffer_);
  }

  [[nodiscard]] const Collector<TEntity>& collector() const noexcept { return *collector_; }

 protected:
  virtual bool Filter(TEntity* entity) = 0;
  virtual void Execute(std::vector<TEntity*>& entities) = 0;

 private:
  std::unique_ptr<Collector<TEntity>> collector_;
  std::vector<TEntity*> buffer_;
};

}  // namespace Engine::Ecs
