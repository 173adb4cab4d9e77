#pragma once

namespace Engine::Di {

// The callbacks a context hands to the objects bound to these contracts, and only to those:
// an object reached through another interface gets none of them. Dispose comes through
// Engine::Rx::IDisposable.

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

// Called after each fixed step has finished.
class ILateFixed {
public:
    virtual ~ILateFixed() = default;
    virtual void LateFixed() = 0;
};

class IGuiRenderable {
public:
    virtual ~IGuiRenderable() = default;
    virtual void GuiRender() = 0;
};

class IGizmoRenderable {
public:
    virtual ~IGizmoRenderable() = default;
    virtual void GizmoRender() = 0;
};

}  // namespace Engine::Di
