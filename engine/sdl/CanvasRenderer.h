#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/ui/DrawList.h"

namespace Engine::Sdl {

class TextCache;
class TextureStore;

// The canvas pass: the toolkit's draw list (screen pixels, origin bottom left) painted over the
// scene in order: images with their sprite, tint, alpha, rotation and scale, plain rectangles, and
// texts laid in their rectangle by alignment.
class CanvasRenderer {
public:
    static void Draw(SDL_Renderer* renderer, const std::vector<Ui::DrawItem>& items, TextCache& texts, TextureStore& textures,
                     const SDL_Rect& viewport);
    [[nodiscard]] static std::uint64_t Digest(const std::vector<Ui::DrawItem>& items);
};

}  // namespace Engine::Sdl
