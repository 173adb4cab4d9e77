#pragma once

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

#include "engine/ecs/Group.h"
#include "rules/bootstrap/IFixedSystem.h"
#include "rules/systems/CustomJob.h"

namespace Ecs {

// A fixed system that runs Execute(entity) for every entity of a group on worker threads, in
// `threads` disjoint slices; the physics step waits for every slice, then throws the first
// exception found, in slice order. Execute must touch only its own entity.
template <class TEntity>
class JobFixedSystem : public IFixedSystem {
 public:
  JobFixedSystem(Engine::Ecs::Group<TEntity>& group, int threads)
      : _group(&group), _threads(threads), _jobs(static_cast<std::size_t>(threads)) {}

  void Fixed() override {
    _threadsRunning = _threads;
    _group->GetEntities(_entities);
    const int n = static_cast<int>(_entities.size());
    const int slice = n / _threads + (n % _threads != 0 ? 1 : 0);
    std::vector<std::jthread> workers;
    for (int t = 0; t < _threads; ++t) {
      const int from = t * slice < n ? t * slice : n;
      const int to = from + slice < n ? from + slice : n;
      CustomJob<TEntity>& job = _jobs[static_cast<std::size_t>(t)];
      job.Set(_entities, from, to);
      if (from == to) {
        --_threadsRunning;
      } else {
        workers.emplace_back([this, &job] { Run(job); });
      }
    }
    workers.clear();  // joins every worker: no slice outlives the step
    for (const CustomJob<TEntity>& job : _jobs) {
      if (job.Exception) std::rethrow_exception(job.Exception);
    }
  }

  [[nodiscard]] int threadsRunning() const noexcept { return _threadsRunning; }
  [[nodiscard]] const std::vector<CustomJob<TEntity>>& jobs() const noexcept { return _jobs; }

 protected:
  virtual void Execute(TEntity* entity) = 0;

 private:
  void Run(CustomJob<TEntity>& job) {
    try {
      for (int i = job.From; i < job.To; ++i) Execute((*job.Entities)[static_cast<std::size_t>(i)]);
    } catch (...) {
      job.Exception = std::current_exception();
    }
    --_threadsRunning;
  }

  Engine::Ecs::Group<TEntity>* _group;
  int _threads;
  std::vector<CustomJob<TEntity>> _jobs;
  std::vector<TEntity*> _entities;
  std::atomic<int> _threadsRunning{0};
};

}  // namespace Ecs
