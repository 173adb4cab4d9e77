/*
 * Turns a picture's name and drawn size into an SDL texture through two caches, one of decoded
 * surfaces and one of scaled uploads. Get asks Size for the picture's dimensions, rounds the drawn
 * size with Step, looks the result up among the uploads, and on a miss scales the surface that
 * Source supplies. Each cache is a list in order of use plus a map of iterators into it, so list,
 * map and byte count have to change together.
 */
#include "engine/sdl/TextureStore.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine::Sdl {

namespace {

// With a source of 400, a drawn 50 gives ceil(50 / 8) * 8 = 56; with a source of 300, a drawn 500
// gives 504, cut to 300. Zero or negative sizes count as 1.
int Step(float drawn, int source) {
    constexpr int Grain = 8;
    const int wanted = static_cast<int>(std::ceil(std::max(drawn, 1.0f) / Grain)) * Grain;
    return std::clamp(wanted, 1, source);
}

std::size_t Bytes(const SDL_Surface* surface) { return static_cast<std::size_t>(surface->h) * static_cast<std::size_t>(surface->pitch); }

}  // namespace

// The renderer is not owned and has to outlive the store, whose destructor still destroys textures
// made with it.
TextureStore::TextureStore(SDL_Renderer* renderer, std::filesystem::path folder, std::size_t maxUploads, std::size_t maxDecodedBytes)
    : renderer_(renderer),
      folder_(std::move(folder)),
      maxUploads_(std::max<std::size_t>(maxUploads, 1)),
      maxDecodedBytes_(maxDecodedBytes) {}

TextureStore::~TextureStore() {
    for (Upload& upload : uploads_) SDL_DestroyTexture(upload.texture);
    for (Decoded& decoded : decoded_) SDL_FreeSurface(decoded.surface);
}

// Sizes stay in sizes_ after the surface is dropped, so finding an existing upload needs no file
// read.
bool TextureStore::Size(const std::string& name, int& width, int& height) {
    auto found = sizes_.find(name);
    if (found == sizes_.end()) {
        if (Source(name) == nullptr) return false;
        found = sizes_.find(name);
    }
    width = found->second.first;
    height = found->second.second;
    return true;
}

SDL_Surface* TextureStore::Source(const std::string& name) {
    if (auto found = decodedIndex_.find(name); found != decodedIndex_.end()) {
        // Splicing moves the node without invalidating iterators, so decodedIndex_ needs no
        // update.
        decoded_.splice(decoded_.begin(), decoded_, found->second);
        return found->second->surface;
    }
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
    sizes_[name] = {converted->w, converted->h};
    decoded_.push_front({name, converted});
    decodedIndex_[name] = decoded_.begin();
    decodedBytes_ += Bytes(converted);
    DropDecoded(1);  // the one just read stays, whatever its size: it is about to be uploaded
    return converted;
}

void TextureStore::DropDecoded(std::size_t keep) {
    while (decodedBytes_ > maxDecodedBytes_ && decoded_.size() > keep) {
        Decoded& last = decoded_.back();
        // The size and the name are read from the entry, so the surface is freed after the one and
        // the node popped after the other.
        decodedBytes_ -= Bytes(last.surface);
        SDL_FreeSurface(last.surface);
        decodedIndex_.erase(last.name);
        decoded_.pop_back();
    }
}

SDL_Texture* TextureStore::Get(const std::string& name, float drawnWidth, float drawnHeight) {
    int sourceWidth = 0;
    int sourceHeight = 0;
    if (!Size(name, sourceWidth, sourceHeight)) return nullptr;
    const int width = Step(drawnWidth, sourceWidth);
    const int height = Step(drawnHeight, sourceHeight);
    // The key holds the rounded size: drawn widths of 49 and 56 share one upload.
    Key key{name, width, height};
    if (auto found = index_.find(key); found != index_.end()) {
        uploads_.splice(uploads_.begin(), uploads_, found->second);
        return found->second->texture;
    }
    // Size may have answered from sizes_ alone, so this can read the file again, and that can
    // fail.
    SDL_Surface* source = Source(name);
    if (source == nullptr) return nullptr;
    SDL_Texture* texture = nullptr;
    if (width == source->w && height == source->h) {
        texture = SDL_CreateTextureFromSurface(renderer_, source);
    } else {
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (scaled != nullptr) {
            // SDL_BlitScaled honours the source's blend mode; blending would mix the picture into
            // the new surface instead of copying its alpha.
            SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
            SDL_Rect to{0, 0, width, height};
            if (SDL_SoftStretchLinear(source, nullptr, scaled, &to) != 0) SDL_BlitScaled(source, nullptr, scaled, &to);
            texture = SDL_CreateTextureFromSurface(renderer_, scaled);
            SDL_FreeSurface(scaled);
        }
    }
    // From here on `source` may be freed, so nothing below may use it.
    DropDecoded(0);  // a picture larger than the whole bound goes once it is uploaded
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    uploads_.push_front({key, texture, bytes});
    index_[std::move(key)] = uploads_.begin();
    bytes_ += bytes;
    // maxUploads_ is at least 1, so the texture about to be returned is never the one evicted.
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
