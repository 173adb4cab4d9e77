#pragma once

#include "engine/core/Fwd.h"

#include <string>
#include <vector>

namespace Engine::Core {

// A value naming one loaded (or once loaded) scene by its handle. It stays safe to hold after the
// scene is unloaded: it then reports not loaded and no objects.
class Scene {
public:
    Scene() = default;
    Scene(const SceneManager* manager, int handle) noexcept : manager_(manager), handle_(handle) {}

    [[nodiscard]] int handle() const noexcept { return handle_; }
    [[nodiscard]] bool IsValid() const noexcept { return manager_ != nullptr && handle_ != 0; }
    // Empty when invalid or unloaded.
    [[nodiscard]] std::string name() const;
    [[nodiscard]] bool isLoaded() const;
    [[nodiscard]] std::vector<SceneObject*> GetRootObjects() const;

    [[nodiscard]] bool operator==(const Scene& other) const noexcept { return handle_ == other.handle_; }

private:
    const SceneManager* manager_ = nullptr;
    int handle_ = 0;
};

}  // namespace Engine::Core
