#pragma once

#include "engine/core/Component.h"
#include "engine/core/Material.h"
#include "engine/core/Math.h"

#include <vector>

namespace Engine::Core {

// A quad mesh drawn with its materials: for a card the face first, the back second, each facing
// away from the other. size is the quad's extent in local x and y.
class MeshRenderer final : public Copyable<MeshRenderer, Component> {
public:
    [[nodiscard]] bool enabled() const noexcept { return enabled_; }
    void enabled(bool value) noexcept { enabled_ = value; }
    [[nodiscard]] std::vector<Material>& materials() noexcept { return materials_; }
    [[nodiscard]] const std::vector<Material>& materials() const noexcept { return materials_; }
    // The first material; one is created when there is none.
    [[nodiscard]] Material& material();
    [[nodiscard]] const Vector2& size() const noexcept { return size_; }
    void size(const Vector2& value) noexcept { size_ = value; }
    // Draw order among renderers at the same depth; higher draws later.
    [[nodiscard]] int sortingOrder() const noexcept { return sortingOrder_; }
    void sortingOrder(int value) noexcept { sortingOrder_ = value; }

private:
    bool enabled_ = true;
    std::vector<Material> materials_;
    Vector2 size_{1.0f, 1.0f};
    int sortingOrder_ = 0;
};

}  // namespace Engine::Core
