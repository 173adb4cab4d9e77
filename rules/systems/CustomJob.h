#pragma once

#include <exception>
#include <vector>

namespace Ecs {

// One slice [From, To) of a JobFixedSystem's entities and the first exception it raised.
template <class TEntity>
struct CustomJob {
  const std::vector<TEntity*>* Entities = nullptr;
  int From = 0;
  int To = 0;
  std::exception_ptr Exception;

  void Set(const std::vector<TEntity*>& entities, int from, int to) {
    Entities = &entities;
    From = from;
    To = to;
    Exception = nullptr;
  }
};

}  // namespace Ecs
