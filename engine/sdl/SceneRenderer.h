#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/sdl/Digest.h"

namespace Engine::Core {
class Camera;
class World;
}  // namespace Engine::Core

namespace Engine::Sdl {

class TextureStore;

// One quad of the scene as it lands on the screen: its corners in game pixels (origin top left,
// as SDL draws), its picture and tint, and where it stands in the back-to-front order.
struct SceneQuad {
    std::array<SDL_FPoint, 4> corners{};     // in the quad's own order: (-,-), (+,-), (+,+), (-,+)
    std::array<SDL_FPoint, 4> texCoords{};   // matching corners
    std::string texture;                     // empty: the tint alone
    Core::Color color;
    float depth = 0.0f;  // distance in front of the camera; farther draws first
    int sortingOrder = 0;
    std::size_t sequence = 0;  // the order objects were found in, the last tie-break
    float drawnWidth = 0.0f;   // on screen, in pixels, for the texture's scale
    float drawnHeight = 0.0f;
};

// The scene pass: every active mesh renderer (a card's quad, with its face on the side its local +z
// axis points to and its back on the other) and sprite renderer (seen from either side) seen by the
// camera, never mirrored, projected
// through it and sorted back to front. A quad with a corner nearer than the near plane or beyond
// the far plane is left out (pooled objects wait far below the table). Ties in depth go by sorting
// order, then by the order the objects were made, so equal heights never flicker.
class SceneRenderer {
public:
    [[nodiscard]] static std::vector<SceneQuad> Collect(const Core::World& world, const Core::Camera& camera, int viewportHeight);
    // Draws the quads in order into the viewport (SDL's top-left pixels of the output).
    static void Draw(SDL_Renderer* renderer, const std::vector<SceneQuad>& quads, TextureStore& textures, const SDL_Rect& viewport);
    // A digest of what would be drawn, so a host can skip a frame that shows nothing new.
    [[nodiscard]] static std::uint64_t Digest(const std::vector<SceneQuad>& quads, std::uint64_t seed = DigestSeed);
};

}  // namespace Engine::Sdl
