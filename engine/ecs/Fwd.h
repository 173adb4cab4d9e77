#pragma once

// Forward declarations of the ECS framework, so that headers which only name its types stay light.

namespace Engine::Ecs {

class IComponent;
class EcsError;
class Entity;
class IEntityOwner;
struct ComponentStore;
struct ContextInfo;
class Matcher;
struct TriggerOnEvent;
enum class GroupEvent;
template <class T, class Hash, class Eq> class OrderedSet;
template <class... Args> class Event;
class IContext;
template <class TEntity> class Context;
template <class TEntity> class Group;
template <class TEntity> class Collector;
template <class TEntity> class ReactiveSystem;
class IEntityIndex;
template <class TEntity, class TKey, class Hash, class Eq> class EntityIndex;
template <class TEntity, class TKey, class Hash, class Eq> class PrimaryEntityIndex;
class ISystem;
class IInitializeSystem;
class IExecuteSystem;
class ICleanupSystem;
class ITearDownSystem;
class IReactiveSystem;
class Systems;

}  // namespace Engine::Ecs
