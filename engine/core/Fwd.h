#pragma once

namespace Engine::Core {

class Object;
template <typename T>
class Handle;
class SceneObject;
class Component;
class Behaviour;
class Transform;
class World;
class Scene;
class SceneManager;
class Engine;
class Camera;
class BoxCollider;
class MeshRenderer;
class SpriteRenderer;
class AudioSource;
class Physics;
class PreferenceStore;
class Application;
class Screen;
class Input;
class Time;
class Random;
class Assets;
class Audio;

}  // namespace Engine::Core
