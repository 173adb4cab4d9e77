#pragma once

#include <cstddef>
#include <string>

#include "engine/ecs/ContextInfo.h"

namespace Engine::Ecs {

// The operations every context offers whatever its entity class, so that code which walks all
// contexts of a world (resetting them at the end of a scene, say) needs no knowledge of their kinds.
class IContext {
 public:
  IContext() = default;
  IContext(const IContext&) = delete;  // a context owns its entities by address
  IContext& operator=(const IContext&) = delete;
  virtual ~IContext() = default;

  [[nodiscard]] virtual const ContextInfo& contextInfo() const noexcept = 0;
  // The context's text form: its name.
  [[nodiscard]] virtual const std::string& ToString() const noexcept = 0;
  [[nodiscard]] virtual int totalComponents() const noexcept = 0;
  [[nodiscard]] virtual std::size_t count() const noexcept = 0;

  virtual void DestroyAllEntities() = 0;
  virtual void ResetCreationIndex() noexcept = 0;
  virtual void Reset() = 0;
};

}  // namespace Engine::Ecs
