#include "engine/sdl/CanvasRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/sdl/Digest.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureStore.h"

namespace Engine::Sdl {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_FPoint ToSdl(const Core::Vector2& point, const SDL_Rect& viewport) {
    return {point.x + static_cast<float>(viewport.x), static_cast<float>(viewport.y + viewport.h) - point.y};
}

void DrawImage(SDL_Renderer* renderer, const Ui::DrawItem& item, TextureStore& textures, const SDL_Rect& viewport) {
    const SDL_Color color{Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), Channel(item.color.a)};
    // Corners: lower left, upper left, upper right, lower right.
    std::array<SDL_Vertex, 4> vertices{};
    static constexpr std::array<SDL_FPoint, 4> Coords = {SDL_FPoint{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (std::size_t i = 0; i < 4; ++i) vertices[i] = {ToSdl(item.corners[i], viewport), color, Coords[i]};
    const float width = std::hypot(vertices[2].position.x - vertices[1].position.x, vertices[2].position.y - vertices[1].position.y);
    const float height = std::hypot(vertices[0].position.x - vertices[1].position.x, vertices[0].position.y - vertices[1].position.y);
    SDL_Texture* texture = nullptr;
    if (item.sprite && item.sprite->texture()) texture = textures.Get(item.sprite->texture()->name(), width, height);
    static constexpr std::array<int, 6> Indices = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices.data(), 4, Indices.data(), 6);
}

void DrawText(SDL_Renderer* renderer, const Ui::DrawItem& item, TextCache& texts, const SDL_Rect& viewport) {
    const int size = static_cast<int>(std::lround(item.fontSize));
    // Fades change only the alpha, so the cached text is opaque and the alpha is applied here.
    const SDL_Color opaque{Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), 255};
    const TextTexture text = texts.Get(item.text, size, opaque, item.bold);
    if (text.texture == nullptr) return;
    // The rectangle as laid out before its turn: its baseline runs from the lower left corner to the
    // lower right one, its height from the lower left up to the upper left.
    const Core::Vector2 across = item.corners[3] - item.corners[0];
    const Core::Vector2 up = item.corners[1] - item.corners[0];
    const float width = std::hypot(across.x, across.y);
    const float height = std::hypot(up.x, up.y);
    const Core::Vector2 centre = (item.corners[0] + item.corners[2]) * 0.5f;
    const auto anchor = static_cast<int>(item.alignment);
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    const float w = static_cast<float>(text.width);
    const float h = static_cast<float>(text.height);
    // The text's top left corner relative to the centre, x to the right and y down.
    const float left = column == 0 ? -width / 2 : column == 1 ? -w / 2 : width / 2 - w;
    const float top = row == 0 ? -height / 2 : row == 1 ? -h / 2 : height / 2 - h;
    const SDL_FPoint at = ToSdl(centre, viewport);
    const SDL_FRect to{at.x + left, at.y + top, w, h};
    const SDL_FPoint pivot{-left, -top};
    // Screen y grows upwards in the draw list and downwards for SDL, whose angles turn clockwise.
    const double degrees = -std::atan2(across.y, across.x) * 180.0 / 3.14159265358979323846;
    SDL_SetTextureAlphaMod(text.texture, Channel(item.color.a));
    SDL_RenderCopyExF(renderer, text.texture, nullptr, &to, degrees, &pivot, SDL_FLIP_NONE);
}

}  // namespace

void CanvasRenderer::Draw(SDL_Renderer* renderer, const std::vector<Ui::DrawItem>& items, TextCache& texts, TextureStore& textures,
                          const SDL_Rect& viewport) {
    for (const Ui::DrawItem& item : items) {
        if (item.kind == Ui::DrawItem::Kind::Text) DrawText(renderer, item, texts, viewport);
        else DrawImage(renderer, item, textures, viewport);
    }
}

std::uint64_t CanvasRenderer::Digest(const std::vector<Ui::DrawItem>& items) {
    std::uint64_t hash = DigestSeed;
    for (const Ui::DrawItem& item : items) {
        Mix(hash, item.corners.data(), sizeof(item.corners));
        Mix(hash, &item.color, sizeof(item.color));
        Mix(hash, item.text.data(), item.text.size());
        const std::string* name = item.sprite && item.sprite->texture() ? &item.sprite->texture()->name() : nullptr;
        if (name != nullptr) Mix(hash, name->data(), name->size());
        Mix(hash, &item.fontSize, sizeof(item.fontSize));
    }
    return hash;
}

}  // namespace Engine::Sdl
