#pragma once

#include <memory>
#include <string>

namespace Engine::Core {

// A named image asset with its size in pixels. Headless it is data only; the display backend
// loads the pixels behind the name when it first draws it.
class Texture {
public:
    Texture(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}
    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] int width() const noexcept { return width_; }
    [[nodiscard]] int height() const noexcept { return height_; }

private:
    std::string name_;
    int width_;
    int height_;
};

// A rectangle of a texture drawn as a flat image (UI images, sprite renderers).
class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<const Texture> texture, float width, float height)
        : name_(std::move(name)), texture_(std::move(texture)), width_(width), height_(height) {}
    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] const std::shared_ptr<const Texture>& texture() const noexcept { return texture_; }
    [[nodiscard]] float width() const noexcept { return width_; }
    [[nodiscard]] float height() const noexcept { return height_; }

private:
    std::string name_;
    std::shared_ptr<const Texture> texture_;
    float width_;
    float height_;
};

}  // namespace Engine::Core
