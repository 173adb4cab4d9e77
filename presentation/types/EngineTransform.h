#pragma once

// The engine's transform of a scene object, as the entity model and the views name it. Only
// pointers to it are held (scenes own their objects), so a declaration is all they need; the engine
// core defines the class.
namespace Engine::Core {
class Transform;
}  // namespace Engine::Core
