#pragma once

// Forward declarations of the container layer, so headers that only pass these around stay light.
namespace Engine::Di {

class DiContainer;
class DiException;
class Installer;
class Context;
class ProjectContext;
class SceneContext;
class SignalBus;
class SignalId;
struct SignalTypeInfo;
struct SignalRef;
struct SignalDeclarationInfo;
class ScopeBinder;
template <class TConcrete, class... TContracts>
class Binder;
template <class TValue>
class MemoryPool;

class IInitializable;
class ITickable;
class ILateTickable;
class IFixedTickable;
class ILateFixed;
class IGuiRenderable;
class IGizmoRenderable;

}  // namespace Engine::Di
