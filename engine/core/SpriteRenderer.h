/*
 * Stores what is needed to show a sprite: an on/off flag, the sprite, its tint and its sorting
 * order. The setters only store; nothing is drawn or checked here.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Texture.h"

#include <memory>

namespace Engine::Core {

// A flat image in the scene: a sprite tinted by a colour.
class SpriteRenderer final : public Copyable<SpriteRenderer, Component> {
public:
    [[nodiscard]] bool enabled() const noexcept { return enabled_; }
    // Separate from the object's own active flag, which this leaves alone.
    void enabled(bool value) noexcept { enabled_ = value; }
    [[nodiscard]] const std::shared_ptr<const Sprite>& sprite() const noexcept { return sprite_; }
    void sprite(std::shared_ptr<const Sprite> value) noexcept { sprite_ = std::move(value); }
    [[nodiscard]] const Color& color() const noexcept { return color_; }
    void color(const Color& value) noexcept { color_ = value; }
    [[nodiscard]] int sortingOrder() const noexcept { return sortingOrder_; }
    void sortingOrder(int value) noexcept { sortingOrder_ = value; }

private:
    bool enabled_ = true;
    // Null until one is set; shared, so several renderers can use one sprite.
    std::shared_ptr<const Sprite> sprite_;
    Color color_;
    int sortingOrder_ = 0;
};

}  // namespace Engine::Core
