#pragma once

namespace Ecs {

// Makes the scene object of an entity and hands back its view.
template <class TEntity, class TObject>
class ISpawnService {
 public:
  virtual ~ISpawnService() = default;
  // The new object's view, or null when the object has none.
  virtual TObject* Spawn(TEntity& entity) = 0;
};

}  // namespace Ecs
