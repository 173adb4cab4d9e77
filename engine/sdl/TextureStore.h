#pragma once

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace Engine::Sdl {

// The pictures behind the engine's named textures: "<folder>/<name>.png", read once, uploaded
// scaled to the size they are drawn at (rounded up to a step of 8 pixels, never above the
// picture's own size), so a large picture drawn small costs a small texture's fill. Least recently
// used uploads go first past the bound. A picture that can't be read is logged once and drawn as
// its colour alone.
class TextureStore {
public:
    TextureStore(SDL_Renderer* renderer, std::filesystem::path folder, std::size_t maxUploads = 256);
    TextureStore(const TextureStore&) = delete;  // owns surfaces and textures
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    // Null when the picture can't be had. Valid until the next Get.
    [[nodiscard]] SDL_Texture* Get(const std::string& name, float drawnWidth, float drawnHeight);

    [[nodiscard]] std::size_t uploads() const noexcept { return uploads_.size(); }
    [[nodiscard]] std::size_t uploadedBytes() const noexcept { return bytes_; }

private:
    using Key = std::tuple<std::string, int, int>;
    struct Upload {
        Key key;
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
    };
    [[nodiscard]] SDL_Surface* Source(const std::string& name);

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::size_t maxUploads_;
    std::map<std::string, SDL_Surface*> sources_;
    std::set<std::string> missing_;
    std::list<Upload> uploads_;  // most recently used first
    std::map<Key, std::list<Upload>::iterator> index_;
    std::size_t bytes_ = 0;
};

}  // namespace Engine::Sdl
