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
#include "engine/sdl/TextureStore.h"

namespace Engine::Sdl {

namespace {

using Core::Vector3;

constexpr std::array<SDL_FPoint, 4> FrontCoords = {SDL_FPoint{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
// Seen from behind, the picture is mirrored back so a back reads the right way round.
constexpr std::array<SDL_FPoint, 4> BackCoords = {SDL_FPoint{1.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}};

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

// Whether the side the object's local -z points to is the one the camera sees.
bool FrontFacesCamera(const Core::Transform& transform, const Core::Camera& camera) {
    const Vector3 frontNormal = -transform.forward();
    const Core::Transform& eye = camera.sceneObject().transform();
    if (camera.orthographic()) return glm::dot(frontNormal, eye.forward()) < 0.0f;
    return glm::dot(frontNormal, eye.position() - transform.position()) > 0.0f;
}

void Mix(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ULL;
    }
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
                    quad.texCoords = front ? FrontCoords : BackCoords;
                    quad.sortingOrder = mesh->sortingOrder();
                    quad.sequence = sequence;
                    quads.push_back(std::move(quad));
                }
            }
        }
        if (const auto* sprite = object->GetComponent<Core::SpriteRenderer>(); sprite != nullptr && sprite->enabled() && sprite->sprite()) {
            SceneQuad quad;
            if (Project(transform, camera, sprite->sprite()->width(), sprite->sprite()->height(), viewportHeight, quad)) {
                const bool front = FrontFacesCamera(transform, camera);
                quad.texture = sprite->sprite()->texture() ? sprite->sprite()->texture()->name() : std::string();
                quad.color = sprite->color();
                quad.texCoords = front ? FrontCoords : BackCoords;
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

void SceneRenderer::Draw(SDL_Renderer* renderer, const std::vector<SceneQuad>& quads, TextureStore& textures, const SDL_Rect& viewport) {
    static constexpr std::array<int, 6> Indices = {0, 1, 2, 0, 2, 3};
    const auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (const SceneQuad& quad : quads) {
        SDL_Texture* texture = quad.texture.empty() ? nullptr : textures.Get(quad.texture, quad.drawnWidth, quad.drawnHeight);
        const SDL_Color color{channel(quad.color.r), channel(quad.color.g), channel(quad.color.b), channel(quad.color.a)};
        if (color.a == 0) continue;
        std::array<SDL_Vertex, 4> vertices{};
        for (std::size_t i = 0; i < 4; ++i)
            vertices[i] = {{quad.corners[i].x + static_cast<float>(viewport.x), quad.corners[i].y + static_cast<float>(viewport.y)},
                           color,
                           quad.texCoords[i]};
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
