#pragma once

namespace Engine::Ecs {

// Base of every component class. Instances are owned by the context that created them (or, for a
// flag's shared instance, by the class that declares it); entity slots and pools hold plain pointers.
class IComponent {
 public:
  IComponent() = default;
  IComponent(const IComponent&) = default;
  IComponent& operator=(const IComponent&) = default;
  virtual ~IComponent() = default;
};

}  // namespace Engine::Ecs
