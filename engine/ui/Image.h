#pragma once

#include "engine/core/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine::Ui {

// A sprite stretched over the rectangle, tinted by the colour; without a sprite, a plain
// rectangle of the colour.
class Image final : public Graphic {
public:
    Image() = default;
    Image(const Image&) = default;

    [[nodiscard]] const std::shared_ptr<const Core::Sprite>& sprite() const noexcept { return sprite_; }
    void sprite(std::shared_ptr<const Core::Sprite> value) noexcept { sprite_ = std::move(value); }

    [[nodiscard]] std::shared_ptr<Core::Component> Clone() const override { return std::make_shared<Image>(*this); }

private:
    std::shared_ptr<const Core::Sprite> sprite_;
};

}  // namespace Engine::Ui
