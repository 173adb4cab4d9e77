#pragma once

// The system interfaces. A system implements any mix of them; they share one ISystem base
// (virtual inheritance), so a system is one ISystem however many kinds it is.

namespace Engine::Ecs {

class ISystem {
 public:
  virtual ~ISystem() = default;
};

class IInitializeSystem : public virtual ISystem {
 public:
  virtual void Initialize() = 0;
};

class IExecuteSystem : public virtual ISystem {
 public:
  virtual void Execute() = 0;
};

class ICleanupSystem : public virtual ISystem {
 public:
  virtual void Cleanup() = 0;
};

class ITearDownSystem : public virtual ISystem {
 public:
  virtual void TearDown() = 0;
};

// An execute system driven by a collector.
class IReactiveSystem : public IExecuteSystem {
 public:
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  virtual void Clear() = 0;
};

}  // namespace Engine::Ecs
