#include "engine/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Camera.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/sdl/Digest.h"
#include "engine/sdl/TextureStore.h"

namespace Engine::Sdl {

namespace {

using Core::Vector3;

constexpr std::array<SDL_FPoint, 4> Upright = {SDL_FPoint{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
constexpr std::array<SDL_FPoint, 4> Mirrored = {SDL_FPoint{1.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}};

// The picture's coordinates for the quad as it lands on the screen. The picture's top is always at
// the quad's local +y; its right is at local +x when the quad is seen so that x and y keep their
// turn on the screen, and at local -x when they are seen the other way round (from the other side),
// so no picture is ever shown mirrored, while a turn of the quad still turns its picture.
const std::array<SDL_FPoint, 4>& CoordsFor(const std::array<SDL_FPoint, 4>& corners) {
    const float ax = corners[1].x - corners[0].x;
    const float ay = corners[1].y - corners[0].y;
    const float bx = corners[3].x - corners[0].x;
    const float by = corners[3].y - corners[0].y;
    // On SDL's screen y grows downwards: local x to the right with local y up is a negative turn.
    return ax * by - ay * bx <= 0.0f ? Upright : Mirrored;
}

float Distance(const SDL_FPoint& a, const SDL_FPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Projects the quad of the given size on the object's transform; false when it is clipped away.
bool Project(const Core::Transform& transform, const Core::Camera& camera, float width, float height, int viewportHeight,
             SceneQuad& quad) {
    const Core::Matrix4x4& toWorld = transform.localToWorldMatrix();
    const std::array<Vector3, 4> local = {Vector3(-width / 2, -height / 2, 0), Vector3(width / 2, -height / 2, 0),
                                          Vector3(width / 2, height / 2, 0), Vector3(-width / 2, height / 2, 0)};
    float depthSum = 0.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector3 world = Vector3(toWorld * Core::Vector4(local[i], 1.0f));
        const Vector3 screen = camera.WorldToScreenPoint(world);
        if (!std::isfinite(screen.x) || !std::isfinite(screen.y) || screen.z < camera.nearClipPlane() ||
            screen.z > camera.farClipPlane())
            return false;
        quad.corners[i] = {screen.x, static_cast<float>(viewportHeight) - screen.y};
        depthSum += screen.z;
    }
    quad.depth = depthSum / 4.0f;
    quad.drawnWidth = std::max(Distance(quad.corners[0], quad.corners[1]), Distance(quad.corners[3], quad.corners[2]));
    quad.drawnHeight = std::max(Distance(quad.corners[0], quad.corners[3]), Distance(quad.corners[1], quad.corners[2]));
    return true;
}

// Whether the side the object's local +z points to is the one the camera sees.
bool FrontFacesCamera(const Core::Transform& transform, const Core::Camera& camera) {
    const Vector3 frontNormal = transform.forward();
    const Core::Transform& eye = camera.sceneObject().transform();
    if (camera.orthographic()) return glm::dot(frontNormal, eye.forward()) < 0.0f;
    return glm::dot(frontNormal, eye.position() - transform.position()) > 0.0f;
}

}  // namespace

std::vector<SceneQuad> SceneRenderer::Collect(const Core::World& world, const Core::Camera& camera, int viewportHeight) {
    std::vector<SceneQuad> quads;
    std::size_t sequence = 0;
    for (const auto& object : world.objects()) {
        if (!object || !object->activeInHierarchy()) continue;
        const Core::Transform& transform = object->transform();
        if (const auto* mesh = object->GetComponent<Core::MeshRenderer>(); mesh != nullptr && mesh->enabled()) {
            SceneQuad quad;
            if (Project(transform, camera, mesh->size().x, mesh->size().y, viewportHeight, quad)) {
                const bool front = FrontFacesCamera(transform, camera);
                const std::size_t materialIndex = front ? 0 : 1;
                if (materialIndex < mesh->materials().size()) {
                    const Core::Material& material = mesh->materials()[materialIndex];
                    quad.texture = material.mainTexture ? material.mainTexture->name() : std::string();
                    quad.color = material.color;
                    quad.texCoords = CoordsFor(quad.corners);
                    quad.sortingOrder = mesh->sortingOrder();
                    quad.sequence = sequence;
                    quads.push_back(std::move(quad));
                }
            }
        }
        if (const auto* sprite = object->GetComponent<Core::SpriteRenderer>(); sprite != nullptr && sprite->enabled() && sprite->sprite()) {
            SceneQuad quad;
            if (Project(transform, camera, sprite->sprite()->width(), sprite->sprite()->height(), viewportHeight, quad)) {
                quad.texture = sprite->sprite()->texture() ? sprite->sprite()->texture()->name() : std::string();
                quad.color = sprite->color();
                quad.texCoords = CoordsFor(quad.corners);
                quad.sortingOrder = sprite->sortingOrder();
                quad.sequence = sequence;
                quads.push_back(std::move(quad));
            }
        }
        ++sequence;
    }
    std::stable_sort(quads.begin(), quads.end(), [](const SceneQuad& a, const SceneQuad& b) {
        // Depths that differ by less than a hair count as one height.
        constexpr float Tie = 1e-4f;
        if (std::fabs(a.depth - b.depth) > Tie) return a.depth > b.depth;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.sequence < b.sequence;
    });
    return quads;
}

namespace {

struct CopyPart {
    SDL_Rect src;   // texels of the picture
    SDL_FRect dst;  // where they land before the turn, which stays about the whole quad's centre
};

// The part of a copy that lands in the output. The CPU renderer turns and flips a copy in a
// temporary picture the size of its whole destination, and the table's cloth reaches far past
// every edge of the screen (so it covers both orientations): two temporaries of 26 MB a frame. The
// picture is cut to the whole texels that cover the output and the destination to exactly those
// texels, so every drawn pixel still samples the picture where it did.
CopyPart PartInOutput(const SDL_Point& output, SDL_Texture* texture, const SDL_FRect& to, const SDL_FRect& box, double angle, bool flip) {
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const CopyPart whole{{0, 0, textureWidth, textureHeight}, to};
    if (output.x <= 0 || output.y <= 0 || textureWidth <= 0 || textureHeight <= 0) return whole;
    const float left = std::max(box.x, 0.0f);
    const float top = std::max(box.y, 0.0f);
    const float right = std::min(box.x + box.w, static_cast<float>(output.x));
    const float bottom = std::min(box.y + box.h, static_cast<float>(output.y));
    if (left <= box.x && top <= box.y && right >= box.x + box.w && bottom >= box.y + box.h) return whole;
    if (left >= right || top >= bottom) return {{0, 0, 0, 0}, to};
    // The seen part of the screen, turned back about the centre into the unturned destination: a
    // quarter turn swaps the axes.
    const float cx = to.x + to.w / 2;
    const float cy = to.y + to.h / 2;
    const int quarter = static_cast<int>(std::lround(angle / 90.0)) & 3;
    const auto back = [&](float x, float y) {
        const float dx = x - cx;
        const float dy = y - cy;
        switch (quarter) {
            case 1: return SDL_FPoint{cx + dy, cy - dx};
            case 2: return SDL_FPoint{cx - dx, cy - dy};
            case 3: return SDL_FPoint{cx - dy, cy + dx};
            default: return SDL_FPoint{x, y};
        }
    };
    const SDL_FPoint a = back(left, top);
    const SDL_FPoint b = back(right, bottom);
    const float scaleX = to.w / static_cast<float>(textureWidth);
    const float scaleY = to.h / static_cast<float>(textureHeight);
    // A texel more on each side: the CPU renderer rounds the turned destination to whole pixels,
    // which would otherwise leave the screen's edge row unfilled.
    const auto texels = [](float from, float till, float scale, int size) {
        const int first = std::clamp(static_cast<int>(std::floor(from / scale)) - 1, 0, size);
        const int last = std::clamp(static_cast<int>(std::ceil(till / scale)) + 1, first, size);
        return std::pair{first, last};
    };
    const auto [x0, x1] = texels(std::min(a.x, b.x) - to.x, std::max(a.x, b.x) - to.x, scaleX, textureWidth);
    // Flipped, the picture's first row lies at the destination's bottom.
    const float y0 = std::min(a.y, b.y) - to.y;
    const float y1 = std::max(a.y, b.y) - to.y;
    const auto [r0, r1] = flip ? texels(to.h - y1, to.h - y0, scaleY, textureHeight) : texels(y0, y1, scaleY, textureHeight);
    CopyPart part;
    part.src = {x0, r0, x1 - x0, r1 - r0};
    const float dy = flip ? to.h - static_cast<float>(r1) * scaleY : static_cast<float>(r0) * scaleY;
    part.dst = {to.x + static_cast<float>(x0) * scaleX, to.y + dy, static_cast<float>(x1 - x0) * scaleX, static_cast<float>(r1 - r0) * scaleY};
    return part;
}

// A quad that lands on the screen as an upright rectangle, its picture turned by a multiple of a
// quarter turn (the table's cards and places at rest), drawn as a copy: on the CPU renderer a copy
// is a blit, many times cheaper than the two triangles of the general path.
bool DrawAsCopy(SDL_Renderer* renderer, const SDL_Point& output, SDL_Texture* texture, const SceneQuad& quad, const SDL_Color& color,
                const SDL_Rect& viewport) {
    const auto& c = quad.corners;
    const bool upright = quad.texCoords[0].x == 0.0f;
    // The picture's u runs along local x (corner 0 to 1, or back for the mirrored coordinates), its v
    // from corner 3 down to corner 0.
    const SDL_FPoint u = upright ? SDL_FPoint{c[1].x - c[0].x, c[1].y - c[0].y} : SDL_FPoint{c[0].x - c[1].x, c[0].y - c[1].y};
    const SDL_FPoint v{c[0].x - c[3].x, c[0].y - c[3].y};
    const float uLength = std::hypot(u.x, u.y);
    const float vLength = std::hypot(v.x, v.y);
    if (uLength < 0.5f || vLength < 0.5f) return false;
    constexpr float Straight = 1e-3f;
    const bool uAcross = std::fabs(u.y) < Straight * uLength;
    const bool uDown = std::fabs(u.x) < Straight * uLength;
    if (!uAcross && !uDown) return false;
    if (std::fabs(u.x * v.x + u.y * v.y) > Straight * uLength * vLength) return false;  // not a rectangle
    // The turn, clockwise on the screen, that takes the picture's right to u.
    const double angle = uAcross ? (u.x > 0 ? 0.0 : 180.0) : (u.y > 0 ? 90.0 : 270.0);
    const double radians = angle * 3.14159265358979323846 / 180.0;
    // Unflipped, the turned picture's down is (-sin, cos); v the other way is a vertical flip.
    const double downX = -std::sin(radians);
    const double downY = std::cos(radians);
    const bool flip = v.x * downX + v.y * downY < 0.0;
    const float cx = (c[0].x + c[2].x) / 2 + static_cast<float>(viewport.x);
    const float cy = (c[0].y + c[2].y) / 2 + static_cast<float>(viewport.y);
    const SDL_FRect to{cx - uLength / 2, cy - vLength / 2, uLength, vLength};
    // Where it lands on the screen, after the turn.
    const SDL_FRect box = uAcross ? to : SDL_FRect{cx - vLength / 2, cy - uLength / 2, vLength, uLength};
    if (texture == nullptr) {
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &box);
        return true;
    }
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const CopyPart part = PartInOutput(output, texture, to, box, angle, flip);
    if (part.src.w <= 0 || part.src.h <= 0) return true;  // wholly off the screen
    const SDL_FPoint centre{cx - part.dst.x, cy - part.dst.y};
    SDL_RenderCopyExF(renderer, texture, &part.src, &part.dst, angle, &centre, flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    return true;
}

}  // namespace

void SceneRenderer::Draw(SDL_Renderer* renderer, const std::vector<SceneQuad>& quads, TextureStore& textures, const SDL_Rect& viewport) {
    static constexpr std::array<int, 6> Indices = {0, 1, 2, 0, 2, 3};
    const auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // The output's size in pixels, once a frame: the copies are cut to it. Unknown, they are drawn whole.
    SDL_Point output{0, 0};
    if (SDL_GetRendererOutputSize(renderer, &output.x, &output.y) != 0) output = {0, 0};
    for (const SceneQuad& quad : quads) {
        SDL_Texture* texture = quad.texture.empty() ? nullptr : textures.Get(quad.texture, quad.drawnWidth, quad.drawnHeight);
        const SDL_Color color{channel(quad.color.r), channel(quad.color.g), channel(quad.color.b), channel(quad.color.a)};
        if (color.a == 0) continue;
        if (DrawAsCopy(renderer, output, texture, quad, color, viewport)) continue;
        std::array<SDL_Vertex, 4> vertices{};
        for (std::size_t i = 0; i < 4; ++i)
            vertices[i] = {{quad.corners[i].x + static_cast<float>(viewport.x), quad.corners[i].y + static_cast<float>(viewport.y)},
                           color,
                           quad.texCoords[i]};
        if (texture != nullptr) {
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        SDL_RenderGeometry(renderer, texture, vertices.data(), 4, Indices.data(), static_cast<int>(Indices.size()));
    }
}

std::uint64_t SceneRenderer::Digest(const std::vector<SceneQuad>& quads, std::uint64_t seed) {
    std::uint64_t hash = seed;
    for (const SceneQuad& quad : quads) {
        Mix(hash, quad.corners.data(), sizeof(quad.corners));
        Mix(hash, quad.texCoords.data(), sizeof(quad.texCoords));
        Mix(hash, quad.texture.data(), quad.texture.size());
        Mix(hash, &quad.color, sizeof(quad.color));
    }
    return hash;
}

}  // namespace Engine::Sdl
