#include "engine/sdl/TextureStore.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine::Sdl {

namespace {

int Step(float drawn, int source) {
    constexpr int Grain = 8;
    const int wanted = static_cast<int>(std::ceil(std::max(drawn, 1.0f) / Grain)) * Grain;
    return std::clamp(wanted, 1, source);
}

}  // namespace

TextureStore::TextureStore(SDL_Renderer* renderer, std::filesystem::path folder, std::size_t maxUploads)
    : renderer_(renderer), folder_(std::move(folder)), maxUploads_(std::max<std::size_t>(maxUploads, 1)) {}

TextureStore::~TextureStore() {
    for (Upload& upload : uploads_) SDL_DestroyTexture(upload.texture);
    for (auto& [name, surface] : sources_) SDL_FreeSurface(surface);
}

SDL_Surface* TextureStore::Source(const std::string& name) {
    if (auto found = sources_.find(name); found != sources_.end()) return found->second;
    if (missing_.count(name) != 0) return nullptr;
    const std::filesystem::path file = folder_ / (name + ".png");
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    SDL_Surface* converted = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded != nullptr) SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        Core::Log::Error("[TextureStore] Can't read the picture " + file.string() + ": " + IMG_GetError());
        missing_.insert(name);
        return nullptr;
    }
    sources_[name] = converted;
    return converted;
}

SDL_Texture* TextureStore::Get(const std::string& name, float drawnWidth, float drawnHeight) {
    SDL_Surface* source = Source(name);
    if (source == nullptr) return nullptr;
    const int width = Step(drawnWidth, source->w);
    const int height = Step(drawnHeight, source->h);
    Key key{name, width, height};
    if (auto found = index_.find(key); found != index_.end()) {
        uploads_.splice(uploads_.begin(), uploads_, found->second);
        return found->second->texture;
    }
    SDL_Texture* texture = nullptr;
    if (width == source->w && height == source->h) {
        texture = SDL_CreateTextureFromSurface(renderer_, source);
    } else {
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (scaled != nullptr) {
            SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
            SDL_Rect to{0, 0, width, height};
            if (SDL_SoftStretchLinear(source, nullptr, scaled, &to) != 0) SDL_BlitScaled(source, nullptr, scaled, &to);
            texture = SDL_CreateTextureFromSurface(renderer_, scaled);
            SDL_FreeSurface(scaled);
        }
    }
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    uploads_.push_front({key, texture, bytes});
    index_[std::move(key)] = uploads_.begin();
    bytes_ += bytes;
    while (uploads_.size() > maxUploads_) {
        Upload& last = uploads_.back();
        bytes_ -= last.bytes;
        SDL_DestroyTexture(last.texture);
        index_.erase(last.key);
        uploads_.pop_back();
    }
    return texture;
}

}  // namespace Engine::Sdl
